// SPDX-License-Identifier: MIT
// What the windows look like, read off their rendered pixels: every label and line readable
// under a light and a dark palette, and the units list showing its unit whole. CTest runs this
// suite at several scale factors as well (QT_SCALE_FACTOR).
#include "shelltestkit.h"
#include "tests/requiretools.h"
#include "windows/form2.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QSysInfo>
#include <QTest>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

using namespace vornel;
using namespace vornel::test;

namespace {

// A dark palette as dark themes give it: light text on near-black surfaces.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x30, 0x30, 0x30);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    dark.setColor(QPalette::Dark, QColor(0x15, 0x15, 0x15));
    return dark;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
        0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of what is drawn in `area` of `image`: its most common colour is the background,
// the pixel farthest from it the ink.
double inkContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT
private:
    QString m_defaultStyle;
    QPalette m_defaultPalette;
    QFont m_defaultFont;

private Q_SLOTS:
    void initTestCase()
    {
        m_defaultStyle = QApplication::style()->name();
        m_defaultPalette = QApplication::palette();
        m_defaultFont = QApplication::font();
    }

    void init() { beginGuiTest(); }

    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        QApplication::setPalette(m_defaultPalette);
        QApplication::setFont(m_defaultFont);
        endGuiTest();
    }

    void labelsAndLinesAreReadable_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<WindowFactory>("create");
        // Fusion with a light and a dark palette, and the looks the system gives Qt programs,
        // each with its own palette: on Windows its Vista style, elsewhere Adwaita's two
        // (adwaita-qt6, the style dark GNOME desktops give Qt programs).
        std::vector<std::tuple<const char *, const char *, bool>> looks = {
            {"Fusion", "light palette", false},
            {"Fusion", "dark palette", true},
        };
        if (QSysInfo::kernelType() == QLatin1String("winnt")) {
            looks.emplace_back("windowsvista", "its palette", false);
        } else {
            looks.emplace_back("Adwaita", "its palette", false);
            looks.emplace_back("Adwaita-Dark", "its palette", false);
        }
        for (const auto &[style, palette, dark] : looks)
            for (const auto &[name, create] : everyWindow())
                QTest::addRow("%s, %s %s", name, style, palette)
                    << QString::fromLatin1(style) << dark << create;
    }
    // WCAG asks 4.5:1 of normal text against what is behind it.
    void labelsAndLinesAreReadable()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(WindowFactory, create);
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen) {
            VORNEL_SKIP_OR_FAIL(qPrintable(
                style + QStringLiteral(" style not installed (scripts/test installs it)")));
        }
        QApplication::setStyle(chosen);
        QApplication::setPalette(dark ? darkPalette() : chosen->standardPalette());
        // Without smoothing every glyph pixel carries the text colour itself, so a thin "=" is
        // measured by its colour, not by how its edges blend into the background.
        QFont crisp = QApplication::font();
        crisp.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(crisp);
        const std::unique_ptr<QWidget> window(create());
        QVERIFY(showActive(window.get()));

        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QList<QWidget *> marks;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                marks.append(label);
        if (QWidget *line = window->findChild<QWidget *>(QStringLiteral("Line1")))
            marks.append(line);
        QVERIFY(!marks.isEmpty());
        for (QWidget *mark : std::as_const(marks)) {
            if (!mark->isVisibleTo(window.get()))
                continue;
            // What of it the window shows: a help taller than the screen scrolls.
            QRect place =
                QRect(mark->mapTo(window.get(), QPoint(0, 0)), mark->size()) & window->rect();
            if (place.isEmpty())
                continue;
            // A line is all ink: what lies behind it shows in the rows above it.
            if (!qobject_cast<QLabel *>(mark))
                place.adjust(0, -3, 0, 0);
            const QRect pixels(
                QPoint(std::floor(place.left() * ratio), std::floor(place.top() * ratio)),
                QPoint(std::ceil(place.right() * ratio), std::ceil(place.bottom() * ratio)));
            const double measured = inkContrast(image, pixels);
            QVERIFY2(measured >= 4.5,
                     qPrintable(QStringLiteral("%1: contrast %2:1")
                                    .arg(mark->objectName())
                                    .arg(measured, 0, 'f', 2)));
        }
    }

    // The units list shows the selected unit from its first letter to its last, never scrolled
    // to its tail.
    void unitsListShowsItsUnitWhole_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("МПа") << 0;
        QTest::newRow("кгс/см2") << 1;
    }
    void unitsListShowsItsUnitWhole()
    {
        QFETCH(int, index);
        Form2 window;
        QVERIFY(showActive(&window));
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
        QVERIFY(combo && combo->lineEdit());
        combo->setCurrentIndex(index);
        QLineEdit *edit = combo->lineEdit();
        const QString text = edit->text();
        QCOMPARE(text, combo->itemText(index));

        const auto caretX = [edit](int position) {
            edit->setCursorPosition(position);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int start = caretX(0);
        const int end = caretX(text.size()); // where typing leaves the caret
        // Unscrolled, the caret moves by the text's width; scrolled to the tail, by less.
        QCOMPARE(end - start, edit->fontMetrics().horizontalAdvance(text));
        QVERIFY(end < edit->width());
    }
};

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
