// SPDX-License-Identifier: MIT
#include "windows/form6.h"

#include "core/linewriter.h"
#include "platform/deferred.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <iterator>

namespace vornel {

namespace {

using platform::ControlKind;

// The window's design, in twips; positions inside a frame are relative to it. Creation order is
// the tab order: the norms, the mark, the nine numbers, Command1, then the outputs. The labels of
// the numbers take their texts from the core's description of the inputs. A bar over the lambda
// of lambdaBarLabel makes it lambda-bar.
constexpr platform::ControlEntry controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 6960, 3480, "Исходные данные"},
    {"codeLabel", ControlKind::Label, "Frame1", 240, 360, 1800, 255, "Нормы"},
    {"codeCombo", ControlKind::ComboBox, "Frame1", 2100, 330, 2400, 315},
    {"markLabel", ControlKind::Label, "Frame1", 240, 720, 1800, 255, "Марка элемента"},
    {"markEdit", ControlKind::TextField, "Frame1", 2100, 720, 1215, 285, nullptr,
     "Марка элемента, например К-1: попадает в строку вывода и в журнал"},
    {"forceLabel", ControlKind::Label, "Frame1", 240, 1080, 1800, 255},
    {"forceEdit", ControlKind::TextField, "Frame1", 2100, 1080, 1215, 285, nullptr,
     "Поле ввода сжимающего усилия"},
    {"momentLabel", ControlKind::Label, "Frame1", 240, 1440, 1800, 255},
    {"momentEdit", ControlKind::TextField, "Frame1", 2100, 1440, 1215, 285, nullptr,
     "Поле ввода изгибающего момента в плоскости проверки, по абсолютной величине"},
    {"areaLabel", ControlKind::Label, "Frame1", 240, 1800, 1800, 255},
    {"areaEdit", ControlKind::TextField, "Frame1", 2100, 1800, 1215, 285, nullptr,
     "Поле ввода площади сечения"},
    {"modulusLabel", ControlKind::Label, "Frame1", 3480, 1800, 1800, 255},
    {"modulusEdit", ControlKind::TextField, "Frame1", 5400, 1800, 1215, 285, nullptr,
     "Поле ввода момента сопротивления для наиболее сжатого волокна"},
    {"lengthLabel", ControlKind::Label, "Frame1", 240, 2160, 1800, 255},
    {"lengthEdit", ControlKind::TextField, "Frame1", 2100, 2160, 1215, 285, nullptr,
     "Поле ввода расчетной длины в плоскости действия момента"},
    {"radiusLabel", ControlKind::Label, "Frame1", 3480, 2160, 1800, 255},
    {"radiusEdit", ControlKind::TextField, "Frame1", 5400, 2160, 1215, 285, nullptr,
     "Поле ввода радиуса инерции в плоскости действия момента"},
    {"ryLabel", ControlKind::Label, "Frame1", 240, 2520, 1800, 255},
    {"ryEdit", ControlKind::TextField, "Frame1", 2100, 2520, 1215, 285, nullptr,
     "Поле ввода расчетного сопротивления стали, от 200 до 640 МПа"},
    {"gammaLabel", ControlKind::Label, "Frame1", 3480, 2520, 1800, 255},
    {"gammaEdit", ControlKind::TextField, "Frame1", 5400, 2520, 1215, 285, nullptr,
     "Поле ввода коэффициента условий работы, от 0,5 до 1,2"},
    {"etaLabel", ControlKind::Label, "Frame1", 240, 2880, 4980, 255},
    {"etaEdit", ControlKind::TextField, "Frame1", 5400, 2880, 1215, 285, nullptr,
     "Поле ввода коэффициента влияния формы сечения: программа его не вычисляет"},
    {"Command1", ControlKind::Button, "Frame1", 5400, 1080, 1215, 375, "Расчет",
     "Запуск на расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 3720, 6960, 2400, "Выходные данные"},
    {"lambdaLabel", ControlKind::Label, "Frame2", 240, 360, 1800, 255, "λ"},
    {"lambdaEdit", ControlKind::TextField, "Frame2", 2100, 360, 1215, 285, nullptr,
     "Гибкость в плоскости действия момента"},
    {"lambdaBarLabel", ControlKind::Label, "Frame2", 3480, 360, 1800, 255, "λ"},
    {"lambdaBarLine", ControlKind::Line, "Frame2", 3480, 360, 120, 0, nullptr, nullptr,
     "lambdaBarLabel"},
    {"lambdaBarEdit", ControlKind::TextField, "Frame2", 5400, 360, 1215, 285, nullptr,
     "Условная гибкость"},
    {"eccentricityLabel", ControlKind::Label, "Frame2", 240, 720, 1800, 255, "e, см"},
    {"eccentricityEdit", ControlKind::TextField, "Frame2", 2100, 720, 1215, 285, nullptr,
     "Эксцентриситет e = M/N"},
    {"relativeEccentricityLabel", ControlKind::Label, "Frame2", 3480, 720, 1800, 255, "m"},
    {"relativeEccentricityEdit", ControlKind::TextField, "Frame2", 5400, 720, 1215, 285, nullptr,
     "Относительный эксцентриситет m = e·A/Wc"},
    {"reducedEccentricityLabel", ControlKind::Label, "Frame2", 240, 1080, 1800, 255, "mef"},
    {"reducedEccentricityEdit", ControlKind::TextField, "Frame2", 2100, 1080, 1215, 285, nullptr,
     "Приведенный относительный эксцентриситет mef = η·m"},
    {"phiLabel", ControlKind::Label, "Frame2", 3480, 1080, 1800, 255, "φe"},
    {"phiEdit", ControlKind::TextField, "Frame2", 5400, 1080, 1215, 285, nullptr,
     "Коэффициент устойчивости при сжатии с изгибом"},
    {"resultLabel", ControlKind::Label, "Frame2", 240, 1440, 1800, 255, "k"},
    {"resultEdit", ControlKind::TextField, "Frame2", 2100, 1440, 1215, 285, nullptr,
     "Коэффициент использования N/(φe·A·Ry·γc)"},
    {"verdictLabel", ControlKind::Label, "Frame2", 240, 1800, 1800, 255, "Вывод"},
    {"verdictEdit", ControlKind::TextField, "Frame2", 2100, 1800, 4515, 285, nullptr,
     "Вывод проверки устойчивости в плоскости действия момента"},
};

// Both frames are 6960 wide with 240 on either side, which makes 7440.
constexpr int clientWidthTwips = 7440;
// The outputs frame ends at 3720 + 2400 = 6120, and a margin of 120 makes 6240. Another row of
// outputs, 360 lower than the last, needs the frame and this height raised by as much.
constexpr int clientHeightTwips = 6240;

// The outputs, in the order of EccentricOutput, each with its label.
struct OutputControl
{
    // The value that eccentricOutputText turns into the text of this row's field.
    EccentricOutput output;
    const char *control;
    const char *label;
    const char *accessibleName; // none: the label's own text
};
// Both the constructor and showCheck walk this table, so an output added here is labelled, locked,
// filled and emptied without further code; its field and label need entries in the design table.
// The name of lambda-bar is the letter followed by U+0304, the combining macron, because its label
// shows a bare "λ" under a separate line.
constexpr OutputControl outputs[] = {
    {EccentricOutput::Slenderness, "lambdaEdit", "lambdaLabel", nullptr},
    {EccentricOutput::ConditionalSlenderness, "lambdaBarEdit", "lambdaBarLabel", "λ\u0304"},
    {EccentricOutput::Eccentricity, "eccentricityEdit", "eccentricityLabel", nullptr},
    {EccentricOutput::RelativeEccentricity, "relativeEccentricityEdit", "relativeEccentricityLabel",
     nullptr},
    {EccentricOutput::ReducedEccentricity, "reducedEccentricityEdit", "reducedEccentricityLabel",
     nullptr},
    {EccentricOutput::Phi, "phiEdit", "phiLabel", nullptr},
    {EccentricOutput::K, "resultEdit", "resultLabel", nullptr},
    {EccentricOutput::Verdict, "verdictEdit", "verdictLabel", nullptr},
};

// The label beside the field `control`: "forceEdit" has "forceLabel".
QString labelOf(std::string_view control)
{
    QString name = QString::fromLatin1(control.data(), qsizetype(control.size()));
    // Drops four characters whatever they are, so a control name passed in must end in "Edit":
    // "radiusEdit" becomes "radius" and then "radiusLabel". Any other ending gives a name that the
    // design table does not have.
    name.chop(4); // "Edit"
    return name + QStringLiteral("Label");
}

// Converts by pointer and length, as a view need not end in a zero byte.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The position here is the index in the norms list: prepareControls adds the items in this order,
// and readInputs picks the code by the same index.
constexpr MemberCode codes[] = {MemberCode::Sp16, MemberCode::Snip};

// The norms list takes no typing and opens on SP 16; each number's label is its description's.
void prepareControls(const QHash<QString, QWidget *> &built)
{
    // The lookup takes a C string, so the length of the view is lost and eccentricCodeControl has
    // to end in a zero byte, as a view of a whole string literal does. The same holds for the
    // other control names passed on with data().
    auto *norms = platform::controlNamed<QComboBox>(built, eccentricCodeControl.data());
    norms->setEditable(false);
    for (const MemberCode code : codes)
        norms->addItem(text(memberCodeName(code)));
    norms->setCurrentIndex(0);
    // The design table leaves the labels of the numbers without text, and they get it here. The
    // constructor's pairing depends on this, since it takes a field's accessible name from the
    // text of its label.
    for (const EccentricInput &input : eccentricCheckInputs)
        platform::controlNamed<QLabel>(built, labelOf(input.control).toLatin1().constData())
            ->setText(text(input.label));
}

} // namespace

// The base gets the design table and prepareControls and is constructed before m_norms is looked
// up. The body pairs labels with fields, watches the inputs, locks the outputs and finishes with
// the state New leaves.
Form6::Form6(QWidget *parent)
    : CalculatorBase(controls, QSize(clientWidthTwips, clientHeightTwips), parent, &prepareControls)
    , m_norms(control<QComboBox>(eccentricCodeControl.data()))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(
        QStringLiteral("Проверка устойчивости при внецентренном сжатии (в плоскости действия "
                       "момента)"));

    // Each label names the control beside it for a screen reader.
    const auto pair = [this](const QString &labelName, QWidget *field, const char *name) {
        // The byte array made by toLatin1() lives to the end of this statement, long enough for
        // the lookup; its pointer must not be kept beyond it.
        auto *label = control<QLabel>(labelName.toLatin1().constData());
        label->setBuddy(field);
        // With no name given the label's current text is taken, so the label must have its final
        // text before it is paired.
        const QString accessible = name ? QString::fromUtf8(name) : label->text();
        label->setAccessibleName(accessible);
        field->setAccessibleName(accessible);
    };
    pair(QStringLiteral("codeLabel"), m_norms, nullptr);
    pair(QStringLiteral("markLabel"), control<QWidget>(eccentricMarkControl.data()), nullptr);

    // Every input in tab order: an edit of any takes the result away. The mark is text, not a
    // number: the keypad's decimal key types there what it shows, so it is watched apart.
    QList<QWidget *> inputs {m_norms};
    // One pass both labels and watches each number, so an input added to eccentricCheckInputs gets
    // both, provided the design table has its "...Edit" field and the matching "...Label".
    for (const EccentricInput &input : eccentricCheckInputs) {
        auto *field = control<QLineEdit>(input.control.data());
        pair(labelOf(input.control), field, nullptr);
        inputs.append(field);
    }
    watchInputs(inputs);
    auto *mark = control<QLineEdit>(eccentricMarkControl.data());
    // Text set by code is cut to 40 characters as well as typed text.
    mark->setMaxLength(40);
    platform::selectWholeTextOnClick(mark);
    // Stands in for watchInputs, which the mark is kept out of: the mark is part of the check's
    // line, so a changed mark makes that line out of date like any changed number.
    connect(mark, &QLineEdit::textChanged, this, [this] { withdrawResult(); });
    for (const OutputControl &each : outputs) {
        auto *output = control<QLineEdit>(each.control);
        pair(QString::fromLatin1(each.label), output, each.accessibleName);
        // A read-only field still lets its text be selected and copied, which a disabled one would
        // not.
        output->setReadOnly(true);
        output->setFrame(false);
        platform::selectWholeTextOnClick(output);
    }
    // Called last, when the connections are in place, so the window opens with empty numbers,
    // gamma_c at 1 and the focus on N. The qualified name says plainly that this class's version
    // runs, as it would for any virtual call from a constructor.
    Form6::newCommand();
}

QString Form6::memberMark() const
{
    // Only the returned text is trimmed, the field being left as typed; a mark of nothing but
    // spaces counts as empty.
    return control<QLineEdit>(eccentricMarkControl.data())->text().trimmed();
}

EccentricInputs Form6::readInputs() const
{
    EccentricInputs inputs;
    // Only index 1 means SNiP; any other, -1 included, falls back to SP 16, so the array is not
    // read outside its two elements.
    inputs.code = codes[m_norms->currentIndex() == 1 ? 1 : 0];
    inputs.mark = memberMark().toStdString();
    // Empty or unreadable text is passed on as whatever optional parseLocaleNumber returns.
    // Judging it is left to checkEccentric, which can name the field in its refusal.
    for (const EccentricInput &input : eccentricCheckInputs)
        inputs.setNumber(
            input.field,
            platform::parseLocaleNumber(control<QLineEdit>(input.control.data())->text()));
    return inputs;
}

// Reads the fields, has them checked and turns the outcome into what the base expects. A refusal
// names the control at fault and returns before showCheck, so m_check stays as it was; an accepted
// check is shown and stored first, then reported.
std::variant<CalculatorBase::Refusal, CalculatorBase::Report> Form6::calculateFields()
{
    const std::string separator = platform::decimalSeparator().toStdString();
    const EccentricResult result = checkEccentric(readInputs());
    if (const auto *refusal = std::get_if<EccentricRefusal>(&result))
        return Refusal {control<QWidget>(eccentricFieldControl(refusal->field).data()),
                        utf8(eccentricRefusalText(*refusal, separator))};
    // A reference into the local result, good until the function returns; showCheck takes its own
    // copy for m_check.
    const EccentricCheck &check = std::get<EccentricCheck>(result);
    showCheck(check);
    // Three forms of one check: k alone, the whole line as plain text and that line as an HTML
    // document. All use the separator read above, so they agree on the decimal sign.
    return Report {utf8(eccentricOutputText(check, EccentricOutput::K, separator)),
                   utf8(eccentricCheckLine(check, separator)),
                   QString::fromStdString(htmlClipboardDocument(
                       eccentricCheckLine(check, separator, LineMarkup::Html)))};
}

void Form6::announceResult()
{
    // Sends the check showCheck stored; after clearResult there is none, and no signal goes out.
    if (m_check)
        Q_EMIT checked(*m_check);
}

void Form6::clearResult()
{
    showCheck(std::nullopt);
}

// Stores the check and writes the outputs in one step, so the two cannot disagree. An empty
// optional blanks every field in the outputs table, which is how clearResult works.
void Form6::showCheck(const std::optional<EccentricCheck> &check)
{
    m_check = check;
    const std::string separator = platform::decimalSeparator().toStdString();
    for (const OutputControl &each : outputs)
        control<QLineEdit>(each.control)
            ->setText(check ? utf8(eccentricOutputText(*check, each.output, separator))
                            : QString());
}

void Form6::newCommand()
{
    // Called outright because clearing fields that are already empty changes no text and so would
    // withdraw nothing.
    withdrawResult();
    // The norms are not among these inputs, so New keeps the ones chosen.
    for (const EccentricInput &input : eccentricCheckInputs)
        control<QLineEdit>(input.control.data())->clear();
    control<QLineEdit>(eccentricMarkControl.data())->clear();
    // Set after the loop, which would otherwise empty it again with the rest of the numbers.
    control<QLineEdit>(eccentricFieldControl(EccentricField::WorkConditions).data())
        ->setText(QStringLiteral("1"));
    // The mark comes earlier in the tab order, but typing starts at N.
    control<QLineEdit>(eccentricFieldControl(EccentricField::Force).data())->setFocus();
}

} // namespace vornel
