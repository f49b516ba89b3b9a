// SPDX-License-Identifier: MIT
#include "shell/formtext.h"

#include "core/membercheck.h"
#include "core/table.h"
#include "platform/formbuilder.h"
#include "platform/formlayout.h"
#include "platform/numbers.h"
#include "shell/toolwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <iterator>
#include <span>
#include <utility>

namespace vornel {

namespace {

using platform::ControlEntry;
using platform::ControlKind;

// Label2, below the thirty lines of Label1, names the commands of the report menu, then says what
// table D.1 is and which edition of the code its values come from, then what the member check
// computes and what it leaves to the engineer, then what the eccentric check computes. Each label
// is wider than the window, so that no line is ever wrapped; the window is as big as the text.
constexpr ControlEntry controls[] = {
    {"Label1", ControlKind::Label, nullptr, 0, 0, 21345, 6795},
    {"Label2", ControlKind::Label, nullptr, 0, 6780, 21345, 906},
};

// One entry a screen line: the blanks that open it, then its text, inner blanks as they stand.
struct HelpLine
{
    int indent;
    const char *text;
};

constexpr HelpLine helpLines[] = {
    {2, "1. Общие положения."},
    {0, ""},
    {8, "1.1. \"Ворнел\"- программа вычисления значений коэффициентов для расчета"},
    {20, "на устойчивость."},
    {8, "1.2. Цель: облегчить рутинную работу, связанную с многократным интерполи-"},
    {20, "рованием значений: таблицы 72, 74, 75 СНиПа II-23-81* и Д.1 СП 16.13330.2011;"},
    {20, "проверка устойчивости стержня: центральное и внецентренное сжатие."},
    {0, ""},
    {2, "2. Порядок работы."},
    {0, ""},
    {8, "2.1. Выберите таблицу для работы."},
    {8, "2.2. Введите значение (условной) гибкости."},
    {8, "2.3. Введите значение расчетного сопротивления стали (или значение приведен-"},
    {20, "ного относительного эксцентриситета)."},
    {8, "2.4. Нажмите кнопку \"Расчет\" (или клавишу \"Enter\")."},
    {8, "2.5. Результат расчета - коэффициент для расчета на устойчивость -  заносится"},
    {20, "в буфер обмена. "},
    {0, ""},
    {15, "Примечание: для расчетного сопротивления стали допускается выбор еди-"},
    {21, "ниц измерения."},
    {0, ""},
    {2, "3. Структура меню."},
    {0, ""},
    {8, "3.1. <Файл>"},
    {23, "<Новый> (очищает ячейки программы, не трогая буфер обмена)"},
    {23, "<Выход> (выход из таблицы, затем из программы)"},
    {0, ""},
    {8, "3.2. <?>"},
    {23, "<Помощь> (справка)"},
    {23, "<О программе> (сведения)"},
};

constexpr HelpLine reportHelpLines[] = {
    {0, ""},
    {8, "3.3. <Отчёт>"},
    {23, "<Копировать с выводом> (результат с выводом в буфер обмена; Ctrl+Shift+C)"},
    {23, "<Журнал расчётов> (расчеты сеанса; Ctrl+A, Ctrl+C - копирование; Ctrl+H)"},
    {0, ""},
    {2, "4. Таблица Д.1 СП 16.13330.2011."},
    {0, ""},
    {8, "4.1. Коэффициент устойчивости при центральном сжатии φ по условной гиб-"},
    {20, "кости (в пределах от %1 до %2) и типу сечения a, b или c."},
    {8, "4.2. Тип сечения выбирается по таблице 7 СП 16.13330.2011."},
    {8, "4.3. Значения - по печатному СП 16.13330.2011. Действует СП 16.13330.2017"},
    {20, "с изменениями № 1-6; его таблица Д.1 с печатью не сверена."},
    {0, ""},
    {2, "5. Проверка устойчивости (СП 16.13330.2011, п. 7.1.3; СНиП II-23-81*, п. 5.3)."},
    {8, "5.1. N в кН, A в см², lef в м, i в см, Ry в МПа, γc от %3 до %4: λ = 100·lef/i,"},
    {20, "усл. гибкость λ·√(Ry/E), E = %5 МПа, φ по табл. Д.1 (72), k = N/(φ·A·Ry·γc) ≤ 1."},
    {8, "5.2. Не проверяются λu, местная устойчивость, выбор lef и типа сечения."},
    {8, "5.3. По СНиП φ берётся при λ и Ry, как они вычислены; окно таблицы 72 берёт их"},
    {20, "целыми: при λ = %6 и Ry = 315 МПа проверка даёт φ = %7, окно - %8 (λ = 131)."},
    {2, "6. Список элементов (Ctrl+L): строка - элемент, проверка - п. 5; Ctrl+V - вставка"},
    {20, "ячеек таблицы, Ctrl+O/Ctrl+S - CSV, Del, Ctrl+Z - отмена, Enter - в окно проверки."},
    {0, ""},
    {2, "7. Внецентренное сжатие, в плоскости момента (СП 16.13330.2011, п. 9.2.2)."},
    {8,
     "7.1. N, M (по модулю), A, Wc, lef, i, Ry, γc, η (задается): усл. гибкость, e = M/N, m = "
     "e·A/Wc,"},
    {20, "mef = η·m, φe по табл. 74 (Д.3), k = N/(φe·A·Ry·γc) ≤ 1; из плоскости не проверяется."},
};

QString joinLines(std::span<const HelpLine> lines)
{
    QStringList shown;
    for (const HelpLine &line : lines)
        shown << QString(line.indent, u' ') + QString::fromUtf8(line.text);
    return shown.join(u'\n');
}

// Qt gives a plain top-level widget the role of a pane inside a window ("filler" to AT-SPI), so
// a screen reader would not take the help for a window of its own; it is a dialog, as the about
// box is.
QAccessibleInterface *helpWindowAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && className == QLatin1String(FormText::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

QString FormText::helpText()
{
    return joinLines(helpLines);
}

QString FormText::reportHelpText()
{
    // The range of table D.1's conditional slenderness, as its warning writes it.
    const InputRange range = describe(Table::TableD1).first().range;
    return joinLines(reportHelpLines)
        .arg(platform::formatGeneralNumber(range.low), platform::formatGeneralNumber(range.high),
             platform::formatGeneralNumber(workConditionsRange.low),
             platform::formatGeneralNumber(workConditionsRange.high),
             platform::formatGeneralNumber(steelElasticModulusMpa),
             platform::formatGeneralNumber(131.31), platform::formatGeneralNumber(0.276),
             platform::formatGeneralNumber(0.277));
}

FormText::FormText(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessibleAsDialog = [] {
        QAccessible::installFactory(helpWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsDialog)
    setObjectName(QStringLiteral("FormText"));
    setWindowTitle(QStringLiteral("Помощь"));

    const auto built = platform::buildControls(this, controls);
    // The text stands as far from the window's edges as the style sets a window's contents: the
    // labels' white reaches to the edges, their text keeps the style's margins inside it, the
    // first label's above and the last one's below.
    const QStyle *shown = style();
    const int left = shown->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    const int top = shown->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    const int right = shown->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    const int bottom = shown->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    const std::pair<const char *, QString> texts[] = {{"Label1", helpText()},
                                                      {"Label2", reportHelpText()}};
    const std::size_t last = std::size(texts) - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const auto &[name, text] = texts[i];
        auto *label = platform::controlNamed<QLabel>(built, name);
        label->setContentsMargins(left, i == 0 ? top : 0, right, i == last ? bottom : 0);
        // Plain text: the menu names in angle brackets must not be taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        label->setText(text);
        // White behind black, as the system's title-bar text colour stands in the standard
        // scheme; the text colour is fixed too, so a dark theme cannot leave white on white.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }

    // Esc closes the help, as it closes the about box.
    auto *closeByEsc = new QAction(this);
    closeByEsc->setObjectName(QStringLiteral("helpClose"));
    closeByEsc->setShortcut(QKeySequence(Qt::Key_Escape));
    closeByEsc->setShortcutContext(Qt::WindowShortcut);
    addAction(closeByEsc);
    connect(closeByEsc, &QAction::triggered, this, &QWidget::close);

    // The labels grow to their text and margins, each below the one before; the client area holds
    // what they take up, whatever the lines.
    const QSize content = platform::layOutForText(controls, built, QSize());
    // Where that is taller than the screen, less the room of two title bars, the text scrolls in a
    // window that fits: its title and close box stay on the screen (a 1024 x 768 one included).
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const int room = shownOn ? shownOn->availableGeometry().height() -
            2 * shown->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)
                             : content.height();
    if (content.height() <= room) {
        makeFixedToolWindow(this, content);
        return;
    }
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    for (const auto &[name, text] : texts) {
        auto *label = platform::controlNamed<QLabel>(built, name);
        label->setParent(page);
        label->show();
    }
    page->setFixedSize(content);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(page);
    const QSize client(
        content.width() + shown->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), room);
    scroll->setGeometry(QRect(QPoint(), client));
    makeFixedToolWindow(this, client);
}

} // namespace vornel
