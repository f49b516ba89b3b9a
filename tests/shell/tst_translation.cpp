// SPDX-License-Identifier: MIT
// The toolkit's own texts in Russian, whatever the locale (CTest runs this suite in C.UTF-8): the
// context menu of a field, its shortcuts aside. (Qt's Russian keeps "OK" for the boxes' button.)
#include "platform/toolkittranslation.h"
#include "windowtestkit.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

class TranslationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(vornel::platform::installToolkitTranslation()); }
    void init() { vornel::test::beginGuiTest(); }
    void cleanup() { vornel::test::endGuiTest(); }

    void contextMenuOfAField()
    {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList shown;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                shown << action->text().section(u'\t', 0, 0);
        QCOMPARE(shown,
                 QStringList({QStringLiteral("&Отменить действие"),
                              QStringLiteral("&Повторить действие"), QStringLiteral("&Вырезать"),
                              QStringLiteral("&Копировать"), QStringLiteral("В&ставить"),
                              QStringLiteral("Удалить"), QStringLiteral("Выделить всё")}));
    }
};

QTEST_MAIN(TranslationTest)
#include "tst_translation.moc"
