// SPDX-License-Identifier: MIT
// Making room for texts in a window built from a control table: a small table of two frames, two
// rows of fields with their labels, a button and a note between the frames, its texts as long as
// each row makes them. What grows, what moves and what stays is told by the row. The texts are
// laid out in the Windows style, whose fields are as tall as the table makes them; a style with
// taller fields moves the rows apart.
#include "platform/formbuilder.h"
#include "platform/formlayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace vornel::platform;

namespace {

// Label2, Label3 and the note take their texts from the row.
constexpr ControlEntry controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Label1", ControlKind::Label, "Frame1", 360, 360, 255, 255, "λ"},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285},
    {"Label2", ControlKind::Label, "Frame1", 360, 720, 255, 255},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375},
    {"Note", ControlKind::Label, nullptr, 240, 1380, 4815, 255},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Label3", ControlKind::Label, "Frame2", 360, 360, 255, 255, "φ"},
    {"Label4", ControlKind::Label, "Frame2", 480, 480, 90, 225, "e", nullptr, "Label3"},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285},
};

constexpr int clientWidthTwips = 5310;
constexpr int clientHeightTwips = 2940;

} // namespace

class FormLayoutTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QWidget> m_client;
    QHash<QString, QWidget *> m_built;

    QRect designOf(const char *name) const
    {
        for (const ControlEntry &entry : controls)
            if (qstrcmp(entry.name, name) == 0)
                return {twipsToPixels(entry.left, m_client.get()),
                        twipsToPixels(entry.top, m_client.get()),
                        twipsToPixels(entry.width, m_client.get()),
                        twipsToPixels(entry.height, m_client.get())};
        return {};
    }

    QString m_defaultStyle;

    // How far the layout lowers the letters of a field's row onto the field's text line, in the
    // Windows style and the table's field height: the field centres its line, the label draws
    // from its top.
    int lineOffset() const
    {
        const auto *field = qobject_cast<QLineEdit *>(m_built.value(QStringLiteral("Text1")));
        const auto *label = qobject_cast<QLabel *>(m_built.value(QStringLiteral("Label1")));
        return int(std::lround(field->height() / 2.0 - label->fontMetrics().height() / 2.0));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_defaultStyle = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    }
    void cleanupTestCase() { QApplication::setStyle(QStyleFactory::create(m_defaultStyle)); }

    void init()
    {
        m_client = std::make_unique<QWidget>();
        m_built = buildControls(m_client.get(), controls);
        for (QLabel *label : m_client->findChildren<QLabel *>())
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        qobject_cast<QLabel *>(m_built.value(QStringLiteral("Note")))->setWordWrap(true);
    }

    void cleanup() { m_client.reset(); }

    // A twip is 1/1440 inch: an inch of twips is as many pixels as the screen has to the inch.
    void twipsArePixelsAtTheScreensDpi_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels"); // at 96 dpi
        QTest::newRow("an inch") << 1440 << 96;
        QTest::newRow("a pixel") << 15 << 1;
        QTest::newRow("half a pixel rounds up") << 8 << 1;
        QTest::newRow("less than half rounds down") << 7 << 0;
        QTest::newRow("Form2's width") << 5310 << 354;
        QTest::newRow("the help's width") << 7035 << 469;
    }
    void twipsArePixelsAtTheScreensDpi()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        // without a screen to ask, the windows' design DPI
        QCOMPARE(vornel::platform::twipsToPixels(twips, nullptr), pixels);
        // and on a screen of 96 dpi, as the suite's screen is
        QCOMPARE(m_client->logicalDpiY(), 96);
        QCOMPARE(vornel::platform::twipsToPixels(twips, m_client.get()), pixels);
    }

    void roomForText_data()
    {
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("moved"); // right or down from the table's place
        QTest::addColumn<bool>("wider"); // the client area
        QTest::addColumn<bool>("taller");

        const QString fits = QStringLiteral("Ry");
        const QString run = QStringLiteral("Расчет");
        const QString note = QStringLiteral("Примечание");
        QTest::newRow("texts that fit their boxes move nothing")
            << fits << run << note << QStringList() << false << false;
        QTest::newRow("a wide label moves the fields of its column, not the button")
            << QStringLiteral("сопротивление") << run << note << QStringList {"Text1", "Text2"}
            << false << false;
        QTest::newRow("a wider one moves the button too and widens its frame and the window")
            << QStringLiteral("расчетное сопротивление стали по пределу текучести") << run << note
            << QStringList {"Text1", "Text2", "Command1"} << true << false;
        QTest::newRow("a long caption widens its button, its frame and the window")
            << fits << QStringLiteral("Выполнить расчет по таблице коэффициентов") << note
            << QStringList() << true << false;
        QTest::newRow("a note that wraps to more lines moves the frame below it down")
            << fits << run
            << QStringLiteral("Полученное значение коэффициента следует принимать не более "
                              "величины коэффициента продольного изгиба (см. таблицу 72); "
                              "значения между узлами таблицы интерполируются линейно.")
            << QStringList {"Frame2"} << false << true;
    }
    void roomForText()
    {
        QFETCH(QString, label2);
        QFETCH(QString, button);
        QFETCH(QString, note);
        QFETCH(QStringList, moved);
        QFETCH(bool, wider);
        QFETCH(bool, taller);
        qobject_cast<QLabel *>(m_built.value(QStringLiteral("Label2")))->setText(label2);
        qobject_cast<QAbstractButton *>(m_built.value(QStringLiteral("Command1")))->setText(button);
        qobject_cast<QLabel *>(m_built.value(QStringLiteral("Note")))->setText(note);

        const QSize design = twipsToSize(clientWidthTwips, clientHeightTwips, m_client.get());
        const QSize client = layOutForText(controls, m_built, design);
        m_client->resize(client);
        QCOMPARE(client.width() > design.width(), wider);
        QCOMPARE(client.height() > design.height(), taller);

        for (const ControlEntry &entry : controls) {
            const QWidget *control = m_built.value(QString::fromLatin1(entry.name));
            const bool shouldMove = moved.contains(QString::fromLatin1(entry.name));
            const QPoint place = designOf(entry.name).topLeft();
            // the letters of a field's row, a subscript with its letter, stand a little lower,
            // on the field's text line
            const bool onAFieldsLine =
                QByteArrayList {"Label1", "Label2", "Label3", "Label4"}.contains(
                    QByteArray(entry.name));
            const QPoint lowered = onAFieldsLine ? QPoint(0, lineOffset()) : QPoint();
            QVERIFY2((control->pos() != place + lowered) == shouldMove,
                     qPrintable(QStringLiteral("%1 is at %2,%3, the table puts it at %4,%5")
                                    .arg(control->objectName())
                                    .arg(control->x())
                                    .arg(control->y())
                                    .arg(place.x())
                                    .arg(place.y())));
            QVERIFY(control->x() >= place.x() && control->y() >= place.y());
            // Each text has its room; so has every control inside its parent.
            if (const auto *label = qobject_cast<const QLabel *>(control);
                label && !label->wordWrap())
                QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
        // A row stays a row and a column a column.
        const auto at = [this](const char *name) {
            return m_built.value(QString::fromLatin1(name))->pos();
        };
        QCOMPARE(at("Text1").x(), at("Text2").x());
        QCOMPARE(at("Label2").y() - at("Text2").y(), at("Label1").y() - at("Text1").y());
        QCOMPARE(at("Frame1").x(), at("Frame2").x());
        // The subscript stays where the table puts it beside its letter.
        QCOMPARE(at("Label4") - at("Label3"),
                 designOf("Label4").topLeft() - designOf("Label3").topLeft());

        // No two controls of one parent overlap (none does in the table).
        for (QWidget *parent : {m_client.get(), m_built.value(QStringLiteral("Frame1")),
                                m_built.value(QStringLiteral("Frame2"))}) {
            const QList<QWidget *> children =
                parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (const QWidget *a : children)
                for (const QWidget *b : children) {
                    const QString pair = a->objectName() + u' ' + b->objectName();
                    // but the subscript, which the table puts partly in its letter's box
                    if (a == b || pair == u"Label3 Label4" || pair == u"Label4 Label3")
                        continue;
                    QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(pair));
                }
        }
    }

    // A text that grows into its neighbour's room pushes it on, but no closer than the design's
    // gap, or two pixels where the design leaves more: a field pushed right up against a label's
    // last letter, or a frame against the note's last line, reads as one with it.
    void keepsAGapAfterAGrownText_data()
    {
        QTest::addColumn<QString>("grown"); // a label whose text outgrows its box
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pushed"); // what stands after it and moves on
        QTest::addColumn<Qt::Orientation>("along");
        QTest::newRow("a field after a wide label")
            << "Label2" << QStringLiteral("расчетное сопротивление") << "Text2" << Qt::Horizontal;
        QTest::newRow("a frame below a note of three lines")
            << "Note"
            << QStringLiteral("Полученное значение коэффициента следует принимать не более "
                              "величины коэффициента продольного изгиба (см. таблицу 72); "
                              "значения между узлами таблицы интерполируются линейно.")
            << "Frame2" << Qt::Vertical;
    }
    void keepsAGapAfterAGrownText()
    {
        QFETCH(QString, grown);
        QFETCH(QString, text);
        QFETCH(QString, pushed);
        QFETCH(Qt::Orientation, along);
        auto *label = qobject_cast<QLabel *>(m_built.value(grown));
        label->setText(text);
        const QSize design = twipsToSize(clientWidthTwips, clientHeightTwips, m_client.get());
        m_client->resize(layOutForText(controls, m_built, design));

        const QWidget *after = m_built.value(pushed);
        QVERIFY(after->pos() != designOf(qPrintable(pushed)).topLeft());
        // the text's end: its last letter for a label on one line, its last line for one that
        // wraps at its width
        const int textEnd = along == Qt::Horizontal
            ? label->x() + label->sizeHint().width()
            : label->y() + label->heightForWidth(label->width());
        const int gap = (along == Qt::Horizontal ? after->x() : after->y()) - textEnd;
        QCOMPARE(gap, twipsToPixels(30, m_client.get()));
    }

    // Fields ten pixels taller than the table makes them, as a desktop style may draw them: each
    // field centred on its row, the labels on the same line, the rows apart, and the frame and the
    // client area around them.
    void tallerFieldsMoveTheirRowsApart()
    {
        const int taller = 10;
        qobject_cast<QLabel *>(m_built.value(QStringLiteral("Label2")))
            ->setText(QStringLiteral("Ry"));
        for (const char *name : {"Text1", "Text2", "Text3"}) {
            auto *field = qobject_cast<QLineEdit *>(m_built.value(QString::fromLatin1(name)));
            field->setMinimumHeight(field->height() + taller);
        }
        const QSize design = twipsToSize(clientWidthTwips, clientHeightTwips, m_client.get());
        const QSize client = layOutForText(controls, m_built, design);
        m_client->resize(client);
        const auto place = [this](const char *name) {
            return m_built.value(QString::fromLatin1(name))->geometry();
        };
        for (const char *name : {"Text1", "Text2", "Text3"})
            QCOMPARE(place(name).height(), designOf(name).height() + taller);
        // each row on one line: the label's text, drawn from its top, in the middle of its
        // field, where the field centres its line
        for (const auto &[label, field] :
             {std::pair {"Label1", "Text1"}, {"Label2", "Text2"}, {"Label3", "Text3"}}) {
            const auto *text = qobject_cast<QLabel *>(m_built.value(QString::fromLatin1(label)));
            const double textMiddle = place(label).top() + text->fontMetrics().height() / 2.0;
            QVERIFY2(std::abs(textMiddle - QRectF(place(field)).center().y()) <= 1, label);
        }
        QVERIFY(place("Text2").top() > place("Text1").bottom());
        QVERIFY(place("Text1").top() >= designOf("Text1").top());
        QVERIFY(place("Frame1").contains(place("Text2").translated(place("Frame1").topLeft())));
        QVERIFY(place("Frame2").top() > place("Frame1").bottom());
        QVERIFY(m_client->rect().contains(place("Frame2")));
        QVERIFY(client.height() >= design.height());
    }
};

QTEST_MAIN(FormLayoutTest)
#include "tst_formlayout.moc"
