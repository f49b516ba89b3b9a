// SPDX-License-Identifier: MIT
// The workbook's library is loaded at the first save of a workbook, not with the program: read
// from the process's own memory map, which lists every library mapped into it.
#include "platform/filesave.h"
#include "windows/journalmodel.h"
#include "windows/journalsave.h"
#include "windowtestkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace vornel;
using namespace vornel::test;

namespace {

// The module and what it pulls in.
const QStringList workbookLibraries {
    QStringLiteral("libvornel-workbook.so"), QStringLiteral("libxlsxwriter.so"),
    QStringLiteral("libminizip.so"), QStringLiteral("libcrypto.so")};

// Those of workbookLibraries mapped into this process now.
QStringList mappedWorkbookLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps: %1)").arg(maps.errorString())};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0)
            files.append(QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName());
    }
    QStringList mapped;
    for (const QString &library : workbookLibraries) {
        if (std::any_of(files.cbegin(), files.cend(),
                        [&library](const QString &file) { return file.startsWith(library); }))
            mapped.append(library);
    }
    return mapped;
}

// Saves `journal` as the workbook `path` through the save dialog; the warning boxes it gave.
QList<RecordedBox> saveWorkbook(const JournalModel &journal, const QString &path)
{
    BoxRecorder boxes;
    platform::setSaveDialogHandler(
        [path](QWidget *, const QString &, const QString &, const QStringList &filters) {
            return std::optional<platform::DialogAnswer>({path, filters.value(0)});
        });
    saveJournalAs(nullptr, journal);
    platform::setSaveDialogHandler({});
    return boxes.boxes;
}

} // namespace

class WorkbookModuleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    // Not mapped with the program, nor when the module cannot be found, where the save says so
    // and writes nothing; mapped once a workbook is written.
    void loadedAtTheFirstSave()
    {
        QCOMPARE(mappedWorkbookLibraries(), QStringList());
        JournalModel journal;
        journal.append(
            [](JournalColumn, const JournalFormat &) {
                return JournalCell {"1,5", 1.5, CellKind::Number};
            },
            QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        const QString missed = folder.filePath(QStringLiteral("без модуля.xlsx"));
        const QList<RecordedBox> boxes = saveWorkbook(journal, missed);
        QCoreApplication::setLibraryPaths(paths);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.contains(QStringLiteral("не загружена библиотека книг Excel (")),
                 qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("vornel-workbook")),
                 qPrintable(boxes[0].text));
        QVERIFY(!QFileInfo::exists(missed));
        QCOMPARE(mappedWorkbookLibraries(), QStringList());

        const QString saved = folder.filePath(QStringLiteral("журнал.xlsx"));
        QCOMPARE(saveWorkbook(journal, saved).size(), 0);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "PK\x03\x04");
        QCOMPARE(mappedWorkbookLibraries(), workbookLibraries);
    }
};

QTEST_MAIN(WorkbookModuleTest)
#include "tst_workbookmodule.moc"
