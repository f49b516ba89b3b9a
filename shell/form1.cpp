// SPDX-License-Identifier: MIT
#include "shell/form1.h"

#include "core/norms.h"
#include "core/version.h"
#include "platform/formbuilder.h"
#include "platform/formlayout.h"
#include "platform/windowgeometry.h"
#include "shell/startuptrace.h"
#include "windows/standardmenus.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace vornel {

namespace {

using platform::ControlEntry;
using platform::ControlKind;

// In creation order, which is also the tab order: Command1 to Command6, then Command7. The fourth
// row, table D.1 of SP 16.13330.2011, stands 840 twips below the third, as the third below the
// second, and the fifth, the member check, 840 below the fourth, and the sixth, the eccentric
// check, 840 below the fifth; the frame and the client area grow by each row. Below the frame of
// the calculators, a frame of its own: the member list, which checks many members as the member
// check checks one.

// The labels that name a design code, from the one name of each.
constexpr std::string_view tableD1LabelStart =
    "(коэффициент устойчивости при центральном сжатии по ";
constexpr std::string_view tableD1LabelEnd = ": по условной гибкости и типу сечения)";
constexpr std::string_view checkLabelStart =
    "(проверка устойчивости центрально-сжатого стержня по ";
constexpr std::string_view checkLabelBetween = " или ";
constexpr std::string_view checkLabelEnd =
    ": от расчётных длин, радиусов инерции и усилия к коэффициенту использования)";

constexpr ControlEntry controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 5895, 5535, "Выбор таблицы для интерполяции"},
    {"Command1", ControlKind::Button, "Frame1", 240, 480, 1215, 375, "Таблица 72"},
    {"Label5", ControlKind::Label, "Frame1", 1680, 600, 3855, 495,
     "(определение коэффициента продольного изгиба центрально-сжатых элементов)"},
    {"Command2", ControlKind::Button, "Frame1", 240, 1080, 1215, 375, "Таблица 74"},
    {"Label4", ControlKind::Label, "Frame1", 1680, 1080, 4095, 855,
     "(коэффициенты для проверки устойчивости внецентренно-сжатых (сжато-изгибаемых) "
     "сплошностенчатых стержней в плоскости действия момента, совпадающей с плоскостью "
     "симметрии)"},
    {"Command3", ControlKind::Button, "Frame1", 240, 1920, 1215, 375, "Таблица 75"},
    {"Label6", ControlKind::Label, "Frame1", 1680, 1920, 3975, 855,
     "(коэффициенты для проверки устойчивости внецентренно-сжатых (сжато-изгибаемых) "
     "сквозных стержней в плоскости действия момента, совпадающей с плоскостью симметрии)"},
    {"Command4", ControlKind::Button, "Frame1", 240, 2760, 1215, 375, "Таблица Д.1"},
    {"Label7", ControlKind::Label, "Frame1", 1680, 2760, 3975, 855,
     joinedText<tableD1LabelStart, sp16Name, tableD1LabelEnd>::text.data()},
    {"Command5", ControlKind::Button, "Frame1", 240, 3600, 1215, 375, "Проверка"},
    {"Label8", ControlKind::Label, "Frame1", 1680, 3600, 3975, 855,
     joinedText<checkLabelStart, sp16Name, checkLabelBetween, snipName, checkLabelEnd>::text
         .data()},
    {"Command6", ControlKind::Button, "Frame1", 240, 4440, 1215, 375, "Внецентренное"},
    {"Label9", ControlKind::Label, "Frame1", 1680, 4440, 3975, 855,
     "(проверка устойчивости внецентренно-сжатого сплошностенчатого стержня в плоскости "
     "действия момента: от усилий, сечения и η к коэффициенту использования)"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 5775, 5895, 1215, "Проверка многих элементов"},
    {"Command7", ControlKind::Button, "Frame2", 240, 480, 1215, 375, "Список"},
    {"Label10", ControlKind::Label, "Frame2", 1680, 480, 3975, 615,
     "(список элементов конструкции, вставленный из электронной таблицы или открытый из "
     "файла)"},
};

constexpr int clientWidthTwips = 6375; // twips
constexpr int clientHeightTwips = 7110;

struct ButtonChoice
{
    const char *button;
    std::optional<Table> table; // none: a check, which reads its tables itself
    const char *description; // the label beside the button, which describes what it opens
    void (Form1::*check)() = nullptr; // the signal of a check's row
};

constexpr ButtonChoice choices[] = {
    {"Command1", Table::Table72, "Label5"},
    {"Command2", Table::Table74, "Label4"},
    {"Command3", Table::Table75, "Label6"},
    {"Command4", Table::TableD1, "Label7"},
    {"Command5", std::nullopt, "Label8", &Form1::memberCheckChosen},
    {"Command6", std::nullopt, "Label9", &Form1::eccentricCheckChosen},
};

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ворнел v." VORNEL_VERSION_SHORT "."));
    // A sizable window with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const StandardMenus menus = addStandardMenus(this, WithNewCommand::No);
    connect(menus.helpText, &QAction::triggered, this, &Form1::helpRequested);
    connect(menus.helpAbout, &QAction::triggered, this, &Form1::aboutRequested);
    connect(menus.reportJournal, &QAction::triggered, this, &Form1::journalRequested);
    connect(menus.reportSave, &QAction::triggered, this, &Form1::journalSaveRequested);
    connect(menus.reportList, &QAction::triggered, this, &Form1::listRequested);
    startupStage("menus");

    auto *client = new QWidget(this);
    setCentralWidget(client);
    const auto built = platform::buildControls(client, controls);

    // Each label describes the table of the button beside it, however many rows there are.
    for (const ControlEntry &entry : controls) {
        if (entry.kind != ControlKind::Label)
            continue;
        auto *label = platform::controlNamed<QLabel>(built, entry.name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // A shade smaller than the buttons' type, so that each description fits its box whole.
        QFont font = label->font();
        font.setPointSizeF(9.0);
        label->setFont(font);
        // Half a line below each description: the layout moves the next row down to keep it,
        // where two descriptions would otherwise run together as one. A pixel more, as the layout
        // lets boxes that overlap by a pixel stand where they are.
        label->setContentsMargins(0, 0, 0, label->fontMetrics().height() / 2 + 1);
    }
    // No default button, but Enter (either key) presses the focused one, as Space does: the
    // buttons are the only controls that take the focus here, and a keyboard user opens a table
    // with them. In a main window an auto-default button answers Enter only while it has the
    // focus; no other button is ever pressed by it.
    for (const ButtonChoice &choice : choices) {
        auto *button = platform::controlNamed<QPushButton>(built, choice.button);
        // A screen reader says what the table is for along with the button's caption.
        button->setAccessibleDescription(
            platform::controlNamed<QLabel>(built, choice.description)->text());
        button->setAutoDefault(true);
        button->setDefault(false);
        const std::optional<Table> table = choice.table;
        const auto check = choice.check;
        connect(button, &QPushButton::clicked, this, [this, table, check] {
            if (table)
                Q_EMIT tableChosen(*table);
            else
                Q_EMIT(this->*check)();
        });
    }
    auto *list = platform::controlNamed<QPushButton>(built, "Command7");
    list->setAccessibleDescription(platform::controlNamed<QLabel>(built, "Label10")->text());
    list->setAutoDefault(true);
    list->setDefault(false);
    connect(list, &QPushButton::clicked, this, &Form1::listRequested);
    platform::controlNamed<QPushButton>(built, "Command1")->setFocus();
    startupStage("controls");

    platform::resizeToClientArea(
        this,
        platform::layOutForText(
            controls, built, platform::twipsToSize(clientWidthTwips, clientHeightTwips, client)));
    startupStage("layout");
}

void Form1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

} // namespace vornel
