// SPDX-License-Identifier: MIT
#include "windows/form5.h"

#include "core/linewriter.h"
#include "platform/deferred.h"
#include "platform/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <iterator>

namespace vornel {

namespace {

using platform::ControlKind;

// The window's design, in twips; positions inside a frame are relative to it. Creation order is
// the tab order: the norms, the mark, the eight numbers, the two types, Command1, then the
// outputs. A bar over the lambda of the conditional slendernesses' labels makes it lambda-bar.
// Controls are named by their role; the names of the number fields, the lists and the outputs
// are the check's (core/membercheck.h), which a refusal names.
constexpr platform::ControlEntry controls[] = {
    {"inputsFrame", ControlKind::Frame, nullptr, 240, 120, 6960, 3480, "Исходные данные"},
    {"codeLabel", ControlKind::Label, "inputsFrame", 240, 360, 1800, 255, "Нормы"},
    {"codeCombo", ControlKind::ComboBox, "inputsFrame", 2100, 330, 2400, 315},
    {"markLabel", ControlKind::Label, "inputsFrame", 240, 720, 1800, 255, "Марка элемента"},
    {"markEdit", ControlKind::TextField, "inputsFrame", 2100, 720, 1215, 285, nullptr,
     "Марка элемента, например К-1: попадает в строку вывода и в журнал"},
    {"forceLabel", ControlKind::Label, "inputsFrame", 240, 1080, 1800, 255, "N, кН"},
    {"forceEdit", ControlKind::TextField, "inputsFrame", 2100, 1080, 1215, 285, nullptr,
     "Поле ввода сжимающего усилия"},
    {"areaLabel", ControlKind::Label, "inputsFrame", 240, 1440, 1800, 255, "A, см²"},
    {"areaEdit", ControlKind::TextField, "inputsFrame", 2100, 1440, 1215, 285, nullptr,
     "Поле ввода площади сечения"},
    {"lengthXLabel", ControlKind::Label, "inputsFrame", 240, 1800, 1800, 255, "lef,x, м"},
    {"lengthXEdit", ControlKind::TextField, "inputsFrame", 2100, 1800, 1215, 285, nullptr,
     "Поле ввода расчетной длины относительно оси x"},
    {"lengthYLabel", ControlKind::Label, "inputsFrame", 3480, 1800, 1800, 255, "lef,y, м"},
    {"lengthYEdit", ControlKind::TextField, "inputsFrame", 5400, 1800, 1215, 285, nullptr,
     "Поле ввода расчетной длины относительно оси y"},
    {"radiusXLabel", ControlKind::Label, "inputsFrame", 240, 2160, 1800, 255, "ix, см"},
    {"radiusXEdit", ControlKind::TextField, "inputsFrame", 2100, 2160, 1215, 285, nullptr,
     "Поле ввода радиуса инерции относительно оси x"},
    {"radiusYLabel", ControlKind::Label, "inputsFrame", 3480, 2160, 1800, 255, "iy, см"},
    {"radiusYEdit", ControlKind::TextField, "inputsFrame", 5400, 2160, 1215, 285, nullptr,
     "Поле ввода радиуса инерции относительно оси y"},
    {"ryLabel", ControlKind::Label, "inputsFrame", 240, 2520, 1800, 255, "Ry, МПа"},
    {"ryEdit", ControlKind::TextField, "inputsFrame", 2100, 2520, 1215, 285, nullptr,
     "Поле ввода расчетного сопротивления стали"},
    {"gammaLabel", ControlKind::Label, "inputsFrame", 3480, 2520, 1800, 255, "γc"},
    {"gammaEdit", ControlKind::TextField, "inputsFrame", 5400, 2520, 1215, 285, nullptr,
     "Поле ввода коэффициента условий работы, от 0,5 до 1,2"},
    {"typeXLabel", ControlKind::Label, "inputsFrame", 240, 2880, 1800, 255, "Тип сечения, ось x"},
    {"typeXCombo", ControlKind::ComboBox, "inputsFrame", 2100, 2850, 1215, 315},
    {"typeYLabel", ControlKind::Label, "inputsFrame", 3480, 2880, 1800, 255, "Тип сечения, ось y"},
    {"typeYCombo", ControlKind::ComboBox, "inputsFrame", 5400, 2850, 1215, 315},
    {"Command1", ControlKind::Button, "inputsFrame", 5400, 1080, 1215, 375, "Расчет",
     "Запуск на расчет"},
    {"outputsFrame", ControlKind::Frame, nullptr, 240, 3720, 6960, 2040, "Выходные данные"},
    {"slendernessXLabel", ControlKind::Label, "outputsFrame", 240, 360, 1800, 255, "λx"},
    {"slendernessXEdit", ControlKind::TextField, "outputsFrame", 2100, 360, 1215, 285, nullptr,
     "Гибкость относительно оси x"},
    {"slendernessYLabel", ControlKind::Label, "outputsFrame", 3480, 360, 1800, 255, "λy"},
    {"slendernessYEdit", ControlKind::TextField, "outputsFrame", 5400, 360, 1215, 285, nullptr,
     "Гибкость относительно оси y"},
    {"conditionalSlendernessXLabel", ControlKind::Label, "outputsFrame", 240, 720, 1800, 255, "λx"},
    {"barXLine", ControlKind::Line, "outputsFrame", 240, 720, 120, 0, nullptr, nullptr,
     "conditionalSlendernessXLabel"},
    {"conditionalSlendernessXEdit", ControlKind::TextField, "outputsFrame", 2100, 720, 1215, 285,
     nullptr, "Условная гибкость относительно оси x"},
    {"conditionalSlendernessYLabel", ControlKind::Label, "outputsFrame", 3480, 720, 1800, 255,
     "λy"},
    {"barYLine", ControlKind::Line, "outputsFrame", 3480, 720, 120, 0, nullptr, nullptr,
     "conditionalSlendernessYLabel"},
    {"conditionalSlendernessYEdit", ControlKind::TextField, "outputsFrame", 5400, 720, 1215, 285,
     nullptr, "Условная гибкость относительно оси y"},
    {"phiLabel", ControlKind::Label, "outputsFrame", 240, 1080, 1800, 255, "φ"},
    {"phiEdit", ControlKind::TextField, "outputsFrame", 2100, 1080, 1215, 285, nullptr,
     "Коэффициент устойчивости при центральном сжатии"},
    {"kLabel", ControlKind::Label, "outputsFrame", 3480, 1080, 1800, 255, "k"},
    {"kEdit", ControlKind::TextField, "outputsFrame", 5400, 1080, 1215, 285, nullptr,
     "Коэффициент использования N/(φ·A·Ry·γc)"},
    {"verdictLabel", ControlKind::Label, "outputsFrame", 240, 1440, 1800, 255, "Вывод"},
    {"verdictEdit", ControlKind::TextField, "outputsFrame", 2100, 1440, 4515, 285, nullptr,
     "Вывод проверки устойчивости"},
};

// The frames leave equal side margins: 240 + 6960 + 240 = 7440. A wider frame needs this raised
// with it.
constexpr int clientWidthTwips = 7440;
// The outputs frame ends at 3720 + 2040 = 5760; the 120 below it equals the gap above the inputs
// frame, which makes 5880. A further row of outputs needs both the frame's height and this number
// raised.
constexpr int clientHeightTwips = 5880;

// The labels of the inputs and the outputs, each naming the control beside it for a screen
// reader; the lambda-bar labels by the whole symbol, bar included.
struct LabelOf
{
    // The names are looked up as strings at run time, so the compiler does not notice one that has
    // no entry in the design table.
    const char *label;
    const char *control;
    const char *accessibleName; // none: the label's own text
};
// Only the two lambda-bar rows carry a name of their own. Their labels read plain "λx" and "λy",
// the bar being a separate Line control, so without it both slendernesses of an axis would be read
// out alike.
constexpr LabelOf labels[] = {
    {"codeLabel", "codeCombo", nullptr},
    {"markLabel", "markEdit", nullptr},
    {"forceLabel", "forceEdit", nullptr},
    {"areaLabel", "areaEdit", nullptr},
    {"lengthXLabel", "lengthXEdit", nullptr},
    {"lengthYLabel", "lengthYEdit", nullptr},
    {"radiusXLabel", "radiusXEdit", nullptr},
    {"radiusYLabel", "radiusYEdit", nullptr},
    {"ryLabel", "ryEdit", nullptr},
    {"gammaLabel", "gammaEdit", nullptr},
    {"typeXLabel", "typeXCombo", nullptr},
    {"typeYLabel", "typeYCombo", nullptr},
    {"slendernessXLabel", "slendernessXEdit", nullptr},
    {"slendernessYLabel", "slendernessYEdit", nullptr},
    {"conditionalSlendernessXLabel", "conditionalSlendernessXEdit", "λ̄x"},
    {"conditionalSlendernessYLabel", "conditionalSlendernessYEdit", "λ̄y"},
    {"phiLabel", "phiEdit", nullptr},
    {"kLabel", "kEdit", nullptr},
    {"verdictLabel", "verdictEdit", nullptr},
};

// Takes the length from the view instead of looking for a terminating zero byte, which a
// string_view need not have.
QString listText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lists take no typing: the norms open on SP 16, the types with none chosen (no current item,
// not a blank one).
void prepareLists(const QHash<QString, QWidget *> &built)
{
    // The controls come in as a map and not through Form5, because this function is handed to the
    // base's constructor, before m_norms or any other member of Form5 exists.
    auto *norms = platform::controlNamed<QComboBox>(built, "codeCombo");
    norms->setEditable(false);
    // An item's index is its place in memberCodes. readInputs maps it back that way, while
    // showListEntry and normsChanged take index 1 to be SNiP, so the order of memberCodes must
    // keep SNiP there.
    for (const MemberCode code : memberCodes)
        norms->addItem(listText(memberCodeName(code)));
    norms->setCurrentIndex(0);
    for (const char *name : {"typeXCombo", "typeYCombo"}) {
        auto *types = platform::controlNamed<QComboBox>(built, name);
        types->setEditable(false);
        for (const std::string_view type : sectionTypeLetters)
            types->addItem(listText(type));
        // This has to follow the adding: a combo box makes the first item put into it the current
        // one. readInputs passes the index on as it is, so a type not chosen reaches checkMember
        // as -1.
        types->setCurrentIndex(-1);
    }
}

} // namespace

// The base is constructed first, from the design table and prepareLists, because the lookup of
// m_norms and everything in the body go through control(), which finds the controls already built.
// The body then ties labels to fields, watches the inputs, locks the outputs, extends the report
// menu and ends by putting the fields in the state New leaves.
Form5::Form5(QWidget *parent)
    : CalculatorBase(controls, QSize(clientWidthTwips, clientHeightTwips), parent, &prepareLists)
    , m_norms(control<QComboBox>(memberFieldControl(MemberField::Code).data()))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Проверка устойчивости при центральном сжатии"));

    for (const LabelOf &each : labels) {
        auto *label = control<QLabel>(each.label);
        // value() gives a null pointer for a name that is not in the map, and the field is used
        // below without a test, so each control named in labels must have its entry in the design
        // table.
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
    // The loop counts through the numeric values of MemberField, so it relies on them starting at
    // 0, running without gaps and ending the inputs with TypeY. An input added after TypeY would
    // not be watched, and editing it would leave the old result standing.
    for (std::size_t k = 0; k <= static_cast<std::size_t>(MemberField::TypeY); ++k) {
        if (static_cast<MemberField>(k) != MemberField::Mark)
            inputs.append(control<QWidget>(memberFieldControl(static_cast<MemberField>(k)).data()));
    }
    watchInputs(inputs);
    auto *mark = control<QLineEdit>(memberFieldControl(MemberField::Mark).data());
    // The limit holds for text set by code as well: a longer mark coming from a list's row through
    // showListEntry is cut to its first 40 characters.
    mark->setMaxLength(40);
    platform::selectWholeTextOnClick(mark);
    connect(mark, &QLineEdit::textChanged, this, [this] { withdrawResult(); });
    // This connection only enables or disables the types; taking the result away on a change of
    // norms is the work of watchInputs above. The signal comes only when the index changes, so
    // nothing calls normsChanged on opening, and nothing needs to: the norms open on SP 16, and
    // the type lists are enabled by default.
    connect(m_norms, &QComboBox::currentIndexChanged, this, [this] { normsChanged(); });
    for (const MemberOutputControl &each : memberOutputControls) {
        auto *output = control<QLineEdit>(each.control.data());
        // Read-only and not disabled, so that the text can still be selected and copied.
        output->setReadOnly(true);
        output->setFrame(false);
        platform::selectWholeTextOnClick(output);
    }
    auto *addToList = new QAction(QStringLiteral("В список"), this);
    addToList->setObjectName(QStringLiteral("mnuReportAddToList"));
    // Qt tells the Enter of the main keyboard (Key_Return) from that of the keypad (Key_Enter), so
    // both are listed to make Ctrl+Enter work on either.
    addToList->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Puts the action second in the menu, before the one that stands at index 1 now. With fewer
    // than two actions value(1) is null, and insertAction then appends.
    reportMenu()->insertAction(reportMenu()->actions().value(1), addToList);
    // The entry is put together when the action is triggered, from the fields as they stand then.
    // No accepted check is needed: m_check plays no part in it.
    connect(addToList, &QAction::triggered, this,
            [this] { Q_EMIT addToListRequested(listEntry()); });
    // Comes last, once all controls are set up and connected. The class name is written out
    // because a virtual call made in a constructor runs this class's version anyway, not an
    // override in a derived class.
    Form5::newCommand();
}

// Collects texts, not parsed numbers, so an empty or unreadable number goes into the row just as
// it was typed. A type not chosen gives an empty cell, since currentText() is empty at index -1.
// showListEntry is the way back.
ListEntry Form5::listEntry() const
{
    ListEntry entry;
    const auto set = [&entry](ListColumn column, const QString &text) {
        entry.cells[static_cast<std::size_t>(column)] = text.toStdString();
    };
    set(ListColumn::Mark, memberMark());
    set(ListColumn::Norms, m_norms->currentText());
    for (const MemberField field : memberNumberFields)
        set(listColumnOf(field), control<QLineEdit>(memberFieldControl(field).data())->text());
    set(ListColumn::TypeX,
        control<QComboBox>(memberFieldControl(MemberField::TypeX).data())->currentText());
    set(ListColumn::TypeY,
        control<QComboBox>(memberFieldControl(MemberField::TypeY).data())->currentText());
    return entry;
}

// Fills every field before the button is pressed, since the calculation reads them all. Changing a
// watched field withdraws the result of the member shown before, so a row that ends without a
// check does not stand beside another member's numbers.
void Form5::showListEntry(const ListEntry &entry)
{
    const auto cell = [&entry](ListColumn column) {
        return utf8(entry.cells[static_cast<std::size_t>(column)]);
    };
    const std::optional<MemberCode> code =
        readListNorms(entry.cells[static_cast<std::size_t>(ListColumn::Norms)]);
    // The indexes are those prepareLists gives the norms: 1 for SNiP, 0 for SP 16.
    if (code)
        m_norms->setCurrentIndex(*code == MemberCode::Snip ? 1 : 0);
    control<QLineEdit>(memberFieldControl(MemberField::Mark).data())
        ->setText(cell(ListColumn::Mark));
    for (const MemberField field : memberNumberFields)
        control<QLineEdit>(memberFieldControl(field).data())->setText(cell(listColumnOf(field)));
    // A cell that names no known type gives -1, which also removes the type left from the member
    // before. The index is set under SNiP too, where the lists are disabled, so the types are
    // there if the user goes back to SP 16.
    for (const ListColumn column : {ListColumn::TypeX, ListColumn::TypeY})
        control<QComboBox>(memberFieldControl(listField(column)).data())
            ->setCurrentIndex(
                readListType(entry.cells[static_cast<std::size_t>(column)]).value_or(-1));
    // Norms the list cannot read are no SP 16 to check by: the fields are filled, the norms left
    // for the user to choose.
    if (code)
        control<QPushButton>("Command1")->click();
}

QString Form5::memberMark() const
{
    // Spaces around the mark are dropped from the returned text, while the field keeps them; a
    // mark of spaces alone comes out empty. The check, the list's row and the journal thus get the
    // same mark.
    return control<QLineEdit>(memberFieldControl(MemberField::Mark).data())->text().trimmed();
}

MemberInputs Form5::readInputs() const
{
    MemberInputs inputs;
    // Any index other than 1, the -1 of an empty choice included, is read as the first of
    // memberCodes; normsChanged follows the same rule.
    inputs.code = memberCodes[m_norms->currentIndex() == 1 ? 1 : 0];
    inputs.mark = memberMark().toStdString();
    // A text that is no number is not stopped here. The optional from parseLocaleNumber is handed
    // on as it is, and checkMember decides whether to refuse the member and which field to name.
    for (const MemberField field : memberNumberFields)
        inputs.setNumber(field,
                         platform::parseLocaleNumber(
                             control<QLineEdit>(memberFieldControl(field).data())->text()));
    inputs.types = {
        control<QComboBox>(memberFieldControl(MemberField::TypeX).data())->currentIndex(),
        control<QComboBox>(memberFieldControl(MemberField::TypeY).data())->currentIndex()};
    return inputs;
}

// Ends in one of two ways. A refusal carries the control to blame and the message, and shows or
// stores nothing here; an accepted check is shown and kept in m_check before the report is
// returned, so that announceResult has it to send.
std::variant<CalculatorBase::Refusal, CalculatorBase::Report> Form5::calculateFields()
{
    const std::string separator = platform::decimalSeparator().toStdString();
    const MemberResult result = checkMember(readInputs());
    if (const auto *refusal = std::get_if<MemberRefusal>(&result))
        return Refusal {control<QWidget>(memberFieldControl(refusal->field).data()),
                        utf8(memberRefusalText(*refusal, separator))};
    const MemberCheck &check = std::get<MemberCheck>(result);
    showCheck(check);
    // The report holds k, the check's line as plain text and the same line as an HTML document. k
    // is formatted by the same function and separator as the output fields, so the copied text
    // agrees with the one shown.
    return Report {utf8(memberOutputText(check, MemberOutput::K, separator)),
                   utf8(memberCheckLine(check, separator)),
                   QString::fromStdString(
                       htmlClipboardDocument(memberCheckLine(check, separator, LineMarkup::Html)))};
}

void Form5::announceResult()
{
    // m_check is empty after clearResult, so without a standing result nothing is announced.
    if (m_check)
        Q_EMIT checked(*m_check);
}

void Form5::clearResult()
{
    showCheck(std::nullopt);
}

void Form5::showCheck(const std::optional<MemberCheck> &check)
{
    // m_check and the output fields are changed together here and nowhere else in this class,
    // which keeps the check that is announced the one on view.
    m_check = check;
    const std::string separator = platform::decimalSeparator().toStdString();
    for (const MemberOutputControl &each : memberOutputControls)
        control<QLineEdit>(each.control.data())
            ->setText(check ? utf8(memberOutputText(*check, each.output, separator)) : QString());
}

void Form5::normsChanged()
{
    // The types of section are SP 16's: SNiP reads table 72, which has none.
    const bool sp16 = m_norms->currentIndex() != 1;
    // Disabling leaves the current index alone: a type "b" chosen under SP 16 is still chosen
    // after a change to SNiP and back.
    for (const char *name : {"typeXLabel", "typeXCombo", "typeYLabel", "typeYCombo"})
        control<QWidget>(name)->setEnabled(sp16);
}

void Form5::newCommand()
{
    // The withdrawal cannot be left to the clearing below, because a field that is already empty
    // sends no textChanged when it is cleared.
    withdrawResult();
    for (const MemberField field : memberNumberFields)
        control<QLineEdit>(memberFieldControl(field).data())->clear();
    control<QLineEdit>(memberFieldControl(MemberField::Mark).data())->clear();
    // Must follow the loop, which empties gamma_c along with the other numbers.
    control<QLineEdit>(memberFieldControl(MemberField::WorkConditions).data())
        ->setText(QStringLiteral("1"));
    control<QLineEdit>(memberFieldControl(MemberField::Force).data())->setFocus();
}

} // namespace vornel
