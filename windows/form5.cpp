// SPDX-License-Identifier: MIT
#include "windows/form5.h"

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
// the tab order: the norms, the mark, the eight numbers, the two types, Command1, then the
// outputs. A bar over the lambda of Label15 and Label16 makes it lambda-bar.
constexpr platform::ControlEntry controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 6960, 3480, "Исходные данные"},
    {"Label1", ControlKind::Label, "Frame1", 240, 360, 1800, 255, "Нормы"},
    {"Combo1", ControlKind::ComboBox, "Frame1", 2100, 330, 2400, 315},
    {"Label2", ControlKind::Label, "Frame1", 240, 720, 1800, 255, "Марка элемента"},
    {"Text1", ControlKind::TextField, "Frame1", 2100, 720, 1215, 285, nullptr,
     "Марка элемента, например К-1: попадает в строку вывода и в журнал"},
    {"Label3", ControlKind::Label, "Frame1", 240, 1080, 1800, 255, "N, кН"},
    {"Text2", ControlKind::TextField, "Frame1", 2100, 1080, 1215, 285, nullptr,
     "Поле ввода сжимающего усилия"},
    {"Label4", ControlKind::Label, "Frame1", 240, 1440, 1800, 255, "A, см²"},
    {"Text3", ControlKind::TextField, "Frame1", 2100, 1440, 1215, 285, nullptr,
     "Поле ввода площади сечения"},
    {"Label5", ControlKind::Label, "Frame1", 240, 1800, 1800, 255, "lef,x, м"},
    {"Text4", ControlKind::TextField, "Frame1", 2100, 1800, 1215, 285, nullptr,
     "Поле ввода расчетной длины относительно оси x"},
    {"Label6", ControlKind::Label, "Frame1", 3480, 1800, 1800, 255, "lef,y, м"},
    {"Text5", ControlKind::TextField, "Frame1", 5400, 1800, 1215, 285, nullptr,
     "Поле ввода расчетной длины относительно оси y"},
    {"Label7", ControlKind::Label, "Frame1", 240, 2160, 1800, 255, "ix, см"},
    {"Text6", ControlKind::TextField, "Frame1", 2100, 2160, 1215, 285, nullptr,
     "Поле ввода радиуса инерции относительно оси x"},
    {"Label8", ControlKind::Label, "Frame1", 3480, 2160, 1800, 255, "iy, см"},
    {"Text7", ControlKind::TextField, "Frame1", 5400, 2160, 1215, 285, nullptr,
     "Поле ввода радиуса инерции относительно оси y"},
    {"Label9", ControlKind::Label, "Frame1", 240, 2520, 1800, 255, "Ry, МПа"},
    {"Text8", ControlKind::TextField, "Frame1", 2100, 2520, 1215, 285, nullptr,
     "Поле ввода расчетного сопротивления стали"},
    {"Label10", ControlKind::Label, "Frame1", 3480, 2520, 1800, 255, "γc"},
    {"Text9", ControlKind::TextField, "Frame1", 5400, 2520, 1215, 285, nullptr,
     "Поле ввода коэффициента условий работы, от 0,5 до 1,2"},
    {"Label11", ControlKind::Label, "Frame1", 240, 2880, 1800, 255, "Тип сечения, ось x"},
    {"Combo2", ControlKind::ComboBox, "Frame1", 2100, 2850, 1215, 315},
    {"Label12", ControlKind::Label, "Frame1", 3480, 2880, 1800, 255, "Тип сечения, ось y"},
    {"Combo3", ControlKind::ComboBox, "Frame1", 5400, 2850, 1215, 315},
    {"Command1", ControlKind::Button, "Frame1", 5400, 1080, 1215, 375, "Расчет",
     "Запуск на расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 3720, 6960, 2040, "Выходные данные"},
    {"Label13", ControlKind::Label, "Frame2", 240, 360, 1800, 255, "λx"},
    {"Text10", ControlKind::TextField, "Frame2", 2100, 360, 1215, 285, nullptr,
     "Гибкость относительно оси x"},
    {"Label14", ControlKind::Label, "Frame2", 3480, 360, 1800, 255, "λy"},
    {"Text11", ControlKind::TextField, "Frame2", 5400, 360, 1215, 285, nullptr,
     "Гибкость относительно оси y"},
    {"Label15", ControlKind::Label, "Frame2", 240, 720, 1800, 255, "λx"},
    {"Line1", ControlKind::Line, "Frame2", 240, 720, 120, 0, nullptr, nullptr, "Label15"},
    {"Text12", ControlKind::TextField, "Frame2", 2100, 720, 1215, 285, nullptr,
     "Условная гибкость относительно оси x"},
    {"Label16", ControlKind::Label, "Frame2", 3480, 720, 1800, 255, "λy"},
    {"Line2", ControlKind::Line, "Frame2", 3480, 720, 120, 0, nullptr, nullptr, "Label16"},
    {"Text13", ControlKind::TextField, "Frame2", 5400, 720, 1215, 285, nullptr,
     "Условная гибкость относительно оси y"},
    {"Label17", ControlKind::Label, "Frame2", 240, 1080, 1800, 255, "φ"},
    {"Text14", ControlKind::TextField, "Frame2", 2100, 1080, 1215, 285, nullptr,
     "Коэффициент устойчивости при центральном сжатии"},
    {"Label18", ControlKind::Label, "Frame2", 3480, 1080, 1800, 255, "k"},
    {"Text15", ControlKind::TextField, "Frame2", 5400, 1080, 1215, 285, nullptr,
     "Коэффициент использования N/(φ·A·Ry·γc)"},
    {"Label19", ControlKind::Label, "Frame2", 240, 1440, 1800, 255, "Вывод"},
    {"Text16", ControlKind::TextField, "Frame2", 2100, 1440, 4515, 285, nullptr,
     "Вывод проверки устойчивости"},
};

constexpr int clientWidthTwips = 7440;
constexpr int clientHeightTwips = 5880;

// The outputs, in the order of MemberOutput, and the label of each.
constexpr const char *outputControls[] = {"Text10", "Text11", "Text12", "Text13",
                                          "Text14", "Text15", "Text16"};
constexpr MemberOutput outputs[] = {MemberOutput::SlendernessX,
                                    MemberOutput::SlendernessY,
                                    MemberOutput::ConditionalSlendernessX,
                                    MemberOutput::ConditionalSlendernessY,
                                    MemberOutput::Phi,
                                    MemberOutput::K,
                                    MemberOutput::Verdict};
static_assert(std::size(outputControls) == std::size(outputs));

// The labels of the inputs and the outputs, each naming the control beside it for a screen
// reader; the lambda-bar labels by the whole symbol, bar included.
struct LabelOf
{
    const char *label;
    const char *control;
    const char *accessibleName; // none: the label's own text
};
constexpr LabelOf labels[] = {
    {"Label1", "Combo1", nullptr},  {"Label2", "Text1", nullptr},   {"Label3", "Text2", nullptr},
    {"Label4", "Text3", nullptr},   {"Label5", "Text4", nullptr},   {"Label6", "Text5", nullptr},
    {"Label7", "Text6", nullptr},   {"Label8", "Text7", nullptr},   {"Label9", "Text8", nullptr},
    {"Label10", "Text9", nullptr},  {"Label11", "Combo2", nullptr}, {"Label12", "Combo3", nullptr},
    {"Label13", "Text10", nullptr}, {"Label14", "Text11", nullptr}, {"Label15", "Text12", "λ̄x"},
    {"Label16", "Text13", "λ̄y"},    {"Label17", "Text14", nullptr}, {"Label18", "Text15", nullptr},
    {"Label19", "Text16", nullptr},
};

QString listText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr MemberCode codes[] = {MemberCode::Sp16, MemberCode::Snip};

// The lists take no typing: the norms open on SP 16, the types with none chosen (no current item,
// not a blank one).
void prepareLists(const QHash<QString, QWidget *> &built)
{
    auto *norms = platform::controlNamed<QComboBox>(built, "Combo1");
    norms->setEditable(false);
    for (const MemberCode code : codes)
        norms->addItem(listText(memberCodeName(code)));
    norms->setCurrentIndex(0);
    for (const char *name : {"Combo2", "Combo3"}) {
        auto *types = platform::controlNamed<QComboBox>(built, name);
        types->setEditable(false);
        for (const std::string_view type : sectionTypeLetters)
            types->addItem(listText(type));
        types->setCurrentIndex(-1);
    }
}

} // namespace

Form5::Form5(QWidget *parent)
    : CalculatorBase(controls, QSize(clientWidthTwips, clientHeightTwips), parent, &prepareLists)
    , m_norms(control<QComboBox>("Combo1"))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Проверка устойчивости при центральном сжатии"));

    for (const LabelOf &each : labels) {
        auto *label = control<QLabel>(each.label);
        QWidget *field = builtControls().value(QString::fromLatin1(each.control));
        label->setBuddy(field);
        const QString name =
            each.accessibleName ? QString::fromUtf8(each.accessibleName) : label->text();
        label->setAccessibleName(name);
        field->setAccessibleName(name);
    }

    // Every input in tab order, norms to the type of axis y: an edit of any takes the result away.
    // The mark is text, not a number: the keypad's decimal key types there what it shows («К.1»
    // stays «К.1»), so it is watched apart.
    QList<QWidget *> inputs;
    for (std::size_t k = 0; k <= static_cast<std::size_t>(MemberField::TypeY); ++k) {
        if (static_cast<MemberField>(k) != MemberField::Mark)
            inputs.append(control<QWidget>(memberFieldControl(static_cast<MemberField>(k)).data()));
    }
    watchInputs(inputs);
    auto *mark = control<QLineEdit>("Text1");
    mark->setMaxLength(40);
    platform::selectWholeTextOnClick(mark);
    connect(mark, &QLineEdit::textChanged, this, [this] { withdrawResult(); });
    connect(m_norms, &QComboBox::currentIndexChanged, this, [this] { normsChanged(); });
    for (const char *name : outputControls) {
        auto *output = control<QLineEdit>(name);
        output->setReadOnly(true);
        output->setFrame(false);
        platform::selectWholeTextOnClick(output);
    }
    Form5::newCommand();
}

QString Form5::memberMark() const
{
    return control<QLineEdit>("Text1")->text().trimmed();
}

MemberInputs Form5::readInputs() const
{
    MemberInputs inputs;
    inputs.code = codes[m_norms->currentIndex() == 1 ? 1 : 0];
    inputs.mark = memberMark().toStdString();
    for (const MemberField field : memberNumberFields)
        inputs.setNumber(field,
                         platform::parseLocaleNumber(
                             control<QLineEdit>(memberFieldControl(field).data())->text()));
    inputs.types = {control<QComboBox>("Combo2")->currentIndex(),
                    control<QComboBox>("Combo3")->currentIndex()};
    return inputs;
}

std::variant<CalculatorBase::Refusal, CalculatorBase::Report> Form5::calculateFields()
{
    const std::string separator = platform::decimalSeparator().toStdString();
    const MemberResult result = checkMember(readInputs());
    if (const auto *refusal = std::get_if<MemberRefusal>(&result))
        return Refusal {control<QWidget>(memberFieldControl(refusal->field).data()),
                        utf8(memberRefusalText(*refusal, separator))};
    const MemberCheck &check = std::get<MemberCheck>(result);
    showCheck(check);
    return Report {utf8(memberOutputText(check, MemberOutput::K, separator)),
                   utf8(memberCheckLine(check, separator)),
                   QString::fromStdString(
                       htmlClipboardDocument(memberCheckLine(check, separator, LineMarkup::Html)))};
}

void Form5::announceResult()
{
    if (m_check)
        Q_EMIT checked(*m_check);
}

void Form5::clearResult()
{
    showCheck(std::nullopt);
}

void Form5::showCheck(const std::optional<MemberCheck> &check)
{
    m_check = check;
    const std::string separator = platform::decimalSeparator().toStdString();
    for (std::size_t k = 0; k < std::size(outputs); ++k)
        control<QLineEdit>(outputControls[k])
            ->setText(check ? utf8(memberOutputText(*check, outputs[k], separator)) : QString());
}

void Form5::normsChanged()
{
    // The types of section are SP 16's: SNiP reads table 72, which has none.
    const bool sp16 = m_norms->currentIndex() != 1;
    for (const char *name : {"Label11", "Combo2", "Label12", "Combo3"})
        control<QWidget>(name)->setEnabled(sp16);
}

void Form5::newCommand()
{
    withdrawResult();
    for (const MemberField field : memberNumberFields)
        control<QLineEdit>(memberFieldControl(field).data())->clear();
    control<QLineEdit>("Text1")->clear();
    control<QLineEdit>("Text9")->setText(QStringLiteral("1"));
    control<QLineEdit>("Text2")->setFocus();
}

} // namespace vornel
