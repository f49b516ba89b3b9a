// SPDX-License-Identifier: MIT
// What a screen reader is told of each window's controls: a control that shows a caption is
// named by it, so that a user who hears the name finds it on the screen and a voice command of
// what the screen shows reaches it; a longer text goes into its description, and no control is
// described by its own name again.
#include "shelltestkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <memory>

using namespace vornel::test;

class AccessibleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    void controlsAreNamedByWhatTheyShow_data()
    {
        QTest::addColumn<WindowFactory>("create");
        for (const auto &[name, create] : everyWindow())
            QTest::newRow(name) << create;
    }
    void controlsAreNamedByWhatTheyShow()
    {
        QFETCH(WindowFactory, create);
        const std::unique_ptr<QWidget> window(create());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls.prepend(window.get());
        for (QWidget *control : std::as_const(controls)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            if (!accessible)
                continue;
            const QString name = accessible->text(QAccessible::Name);
            const QString description = accessible->text(QAccessible::Description);
            const QString what = control->objectName() + QStringLiteral(" «") + name +
                QStringLiteral("», described as «") + description + QStringLiteral("»");
            if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
                const QString caption = QString(button->text()).remove(u'&');
                QVERIFY2(
                    name.contains(caption),
                    qPrintable(what + QStringLiteral(", shows «") + caption + QStringLiteral("»")));
            }
            QVERIFY2(name.isEmpty() || description != name, qPrintable(what));
        }
    }
};

QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
