// SPDX-License-Identifier: MIT
// The program keeps no settings: a session that calculates and saves the journal twice, through
// Qt's own save dialog, changes nothing in the user's home folder but the two files it saved, and
// leaves nothing in the user's settings (the registry on Windows), where Qt's file dialog would
// keep its folder and history. The suite runs in a home folder of its own, made before Qt starts.
#include "shell/form1.h"
#include "shell/shell.h"
#include "windows/calculatorwindow.h"
#include "windowtestkit.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vornel;
using namespace vornel::test;

namespace {

// Every file under `folder` with its size and time, and every folder, by its path.
QMap<QString, QString> contentsOf(const QString &folder)
{
    QMap<QString, QString> found;
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo info(each.next());
        found.insert(info.filePath(),
                     info.isDir() ? QStringLiteral("folder")
                                  : QStringLiteral("%1 bytes, %2")
                                        .arg(info.size())
                                        .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return found;
}

QStringList changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList paths;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            paths << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            paths << it.key() + QStringLiteral(" (removed)");
    }
    return paths;
}

// What Qt's file dialog keeps in the user's settings.
QStringList qtDialogSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject")).allKeys();
}

template<class Window>
Window *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

class NoSettingsTest : public QObject
{
    Q_OBJECT
private:
    QString m_dialogFolder; // where the save dialog stood when it opened

    // Ctrl+S in `window`; in Qt's own dialog the path is typed into the name's field and Enter
    // pressed, once the dialog is up.
    void saveJournal(QWidget *window, const QString &path)
    {
        m_dialogFolder.clear();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [this, &poll, path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name =
                dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            poll.stop();
            m_dialogFolder = dialog->directory().absolutePath();
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start();
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        settle();
    }

private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    void aSessionLeavesOnlyTheFilesItSaved()
    {
        // The private home where HOME names it; on Windows the profile of the user the suite
        // runs as, in a Wine prefix of its own.
        const QString home = QDir::homePath();
        const QString reports = QDir(home).filePath(QStringLiteral("отчёты"));
        QVERIFY(QDir().mkpath(reports));
        QCOMPARE(qtDialogSettings(), QStringList());
        const QMap<QString, QString> before = contentsOf(home);

        BoxRecorder boxes;
        {
            Shell shell;
            shell.start();
            auto *form1 = topLevel<Form1>();
            QVERIFY(form1 && QTest::qWaitForWindowActive(form1));
            QTest::keyClick(form1->findChild<QPushButton *>(QStringLiteral("Command1")),
                            Qt::Key_Space);
            auto *calculator = topLevel<CalculatorWindow>();
            QVERIFY(calculator && QTest::qWaitForWindowActive(calculator));
            calculator->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText("85");
            auto *ry = calculator->findChild<QLineEdit *>(QStringLiteral("Text2"));
            ry->setText("315");
            QTest::keyClick(ry, Qt::Key_Return);
            settle();

            const QStringList saved {QDir(reports).filePath(QStringLiteral("журнал.xlsx")),
                                     QDir(reports).filePath(QStringLiteral("журнал.csv"))};
            saveJournal(ry, saved[0]);
            // The first does not know the folder: no earlier run left it anywhere.
            QVERIFY(!m_dialogFolder.isEmpty() && m_dialogFolder != reports);
            QVERIFY(QFileInfo(saved[0]).size() > 0);
            // The second save starts in the folder of the first, which the run remembers.
            calculator->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(calculator));
            saveJournal(ry, saved[1]);
            QCOMPARE(m_dialogFolder, reports);
            QVERIFY(QFileInfo(saved[1]).size() > 0);
            calculator->close();
            form1->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settle();

            QStringList left = changed(before, contentsOf(home));
            left.sort();
            QVERIFY2(left == (QStringList {saved[1], saved[0]}),
                     qPrintable(QStringLiteral("changed: ") + left.join(QStringLiteral(", "))));
        }
        QCOMPARE(boxes.boxes.size(), 0);
        QCOMPARE(qtDialogSettings(), QStringList());
    }
};

int main(int argc, char *argv[])
{
    // A home of its own, before Qt reads where the user's settings and files are: the folders of
    // the XDG base directories follow it.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    QApplication app(argc, argv);
    // Qt's own dialog, which a test can drive: it writes the same settings as the system's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    NoSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosettings.moc"
