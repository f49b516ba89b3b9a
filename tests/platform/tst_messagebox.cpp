// SPDX-License-Identifier: MIT
// The one question of the program, as the real box asks it (a journal's «Очистить журнал…»
// goes through it): «Отмена» is its default and Escape's button, so Enter and Escape both keep
// everything, and only the button that names the command goes ahead.
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace vornel;

namespace {

// The question's box, once it is shown; none before.
QMessageBox *shownBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Asks the question over `owner` and answers it with `answer` as soon as its box shows.
bool ask(QWidget *owner, const std::function<void(QMessageBox *)> &answer)
{
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &answer] {
        if (QMessageBox *box = shownBox()) {
            poll.stop();
            answer(box);
        }
    });
    poll.start();
    return platform::askToGoAhead(owner, QStringLiteral("Удалить из журнала все записи (3)?"),
                                  QStringLiteral("Очистить журнал"), QStringLiteral("Очистить"));
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionKeepsByDefault_data()
    {
        QTest::addColumn<int>("key"); // 0: the going-ahead button clicked
        QTest::addColumn<bool>("goesAhead");
        QTest::newRow("Enter takes the default, «Отмена»") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape is «Отмена»") << int(Qt::Key_Escape) << false;
        QTest::newRow("«Очистить» clicked goes ahead") << 0 << true;
    }
    void questionKeepsByDefault()
    {
        QFETCH(int, key);
        QFETCH(bool, goesAhead);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QString defaultText;
        QString escapeText;
        const bool answer = ask(&owner, [&](QMessageBox *box) {
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
            if (key != 0) {
                QTest::keyClick(box, Qt::Key(key));
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QStringLiteral("Очистить"))
                    button->click();
            }
        });
        QCOMPARE(defaultText, QStringLiteral("Отмена"));
        QCOMPARE(escapeText, QStringLiteral("Отмена"));
        QCOMPARE(answer, goesAhead);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
