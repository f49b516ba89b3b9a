// SPDX-License-Identifier: MIT
// The save dialog's proposal: the documents folder (or home) at first, then the folder of the
// last save in this run, with the suggested name; a cancelled dialog changes nothing. The dialog
// is a stand-in that answers as the user would.
#include "platform/filesave.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel::platform;

namespace {

const QList<FileKind> kinds {{QStringLiteral("Веб-страница"), QStringLiteral("html")},
                             {QStringLiteral("CSV"), QStringLiteral("csv")}};

// A dialog that records the path it was offered and answers with `answer`, or cancels when it is
// empty.
struct Dialog
{
    QString offered;
    std::optional<SaveChoice> ask(const QString &answer)
    {
        setSaveDialogHandler([this, answer](QWidget *, const QString &, const QString &suggested,
                                            const QStringList &filters) {
            offered = suggested;
            return answer.isEmpty() ? std::nullopt
                                    : std::optional(DialogAnswer {answer, filters.first()});
        });
        const auto choice =
            askSaveFile(nullptr, QStringLiteral("Сохранить"), QStringLiteral("журнал"), kinds);
        setSaveDialogHandler({});
        return choice;
    }
    [[nodiscard]] QString offeredFolder() const { return QFileInfo(offered).absolutePath(); }
};

} // namespace

class FileSaveTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One run of saves, in order: the folder a dialog offers is the last one saved to.
    void offersTheFolderOfTheLastSave()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("first")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("second")));
        const QString first = QDir(root.path()).filePath(QStringLiteral("first"));
        const QString second = QDir(root.path()).filePath(QStringLiteral("second"));
        Dialog dialog;

        // Before any save: the documents folder, where there is one.
        QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = QDir::homePath();
        QVERIFY(dialog.ask(first + QStringLiteral("/a.html")));
        QCOMPARE(dialog.offeredFolder(), QFileInfo(start).absoluteFilePath());
        QCOMPARE(QFileInfo(dialog.offered).fileName(), QStringLiteral("журнал.html"));

        // Then the folder saved to, with the suggested name, not the name chosen last.
        QVERIFY(dialog.ask(second + QStringLiteral("/b.csv")));
        QCOMPARE(dialog.offeredFolder(), first);
        QCOMPARE(QFileInfo(dialog.offered).fileName(), QStringLiteral("журнал.html"));

        // A cancelled dialog saves nothing and leaves the folder as it was.
        QVERIFY(!dialog.ask(QString()));
        QCOMPARE(dialog.offeredFolder(), second);
        QVERIFY(!dialog.ask(QString()));
        QCOMPARE(dialog.offeredFolder(), second);
    }
};

QTEST_MAIN(FileSaveTest)
#include "tst_filesave.moc"
