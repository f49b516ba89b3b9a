// SPDX-License-Identifier: MIT
// The toolkit's own texts in Russian, whatever the locale (CTest runs this suite in C.UTF-8): the
// context menu of a field, its shortcuts aside. (Qt's Russian keeps "OK" for the boxes' button.)
#include "platform/toolkittranslation.h"
#include "windowtestkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <iterator>
#include <memory>

class TranslationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(vornel::platform::installToolkitTranslation()); }
    void init() { vornel::test::beginGuiTest(); }
    void cleanup() { vornel::test::endGuiTest(); }

    // Each command of the menu is Qt's own text as the loaded translation gives it, in Russian:
    // what the translation's wording is, is its translators' choice, not this program's.
    void contextMenuOfAField()
    {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList shown;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                shown << action->text().section(u'\t', 0, 0);
        // the commands in the order Qt adds them, as Qt's sources name them
        const char *const sources[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                       "&Paste", "Delete", "Select All"};
        QCOMPARE(shown.size(), qsizetype(std::size(sources)));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString source = QString::fromLatin1(sources[i]);
            const QString translated = QCoreApplication::translate("QLineEdit", sources[i]);
            QVERIFY2(translated != source,
                     qPrintable(source + QStringLiteral(" has no translation")));
            QCOMPARE(shown.at(i), translated);
            // Russian: letters of the Cyrillic script only, the mnemonic's ampersand aside
            bool letters = false;
            for (const QChar c : translated) {
                if (!c.isLetter())
                    continue;
                letters = true;
                QVERIFY2(c.script() == QChar::Script_Cyrillic, qPrintable(translated));
            }
            QVERIFY2(letters, qPrintable(translated));
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "tst_translation.moc"
