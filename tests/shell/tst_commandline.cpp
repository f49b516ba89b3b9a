// SPDX-License-Identifier: MIT
// The command line, run as a user runs it, with no display: vornel --check prints the counts,
// writes the checked list where --output says, and ends with 0 when every member holds, 1 when
// any does not, 2 when any is refused or a file cannot be read or written, the reason on the
// standard error; vornel --help names --check.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray header = "Марка;Нормы;N, кН;A, см²;lef,x, м;lef,y, м;ix, см;iy, см;Ry, МПа;γc;"
                          "Тип x;Тип y\r\n";
const QByteArray holds = "К-1;СП 16;1849,31;100,56;5,52;5,52;8,84;8,84;240;1;b;b\r\n";
const QByteArray fails = "С-3;СНиП;1200;60;3,3;3,3;9;5,1;245;1;;\r\n";
const QByteArray refused = "Б-1;СП 16;600;40;4;4;5,5;4,5;240;1;c;\r\n";

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
    // No display of any kind: the check opens no window.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(VORNEL_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

// Whether the program runs with a decimal comma, as the lists above are written. On Linux it
// takes the LC_ALL that run() gives it; Windows takes the regional settings of the session, which
// the test's own locale shows, so that under an English Wine the program rightly notes that the
// list's numbers were read with the other separator.
bool runsInACommaLocale()
{
    if (QSysInfo::productType() != QStringLiteral("windows"))
        return true;
    return QLocale::system().decimalPoint() == QStringLiteral(",");
}
} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // what the standard error holds, or empty for nothing
        QTest::newRow("all hold") << header + holds + holds << 0
                                  << "2 элемента: 2 обеспечена, 0 не обеспечена, 0 отказов"
                                  << "";
        QTest::newRow("one does not hold")
            << header + holds + fails << 1 << "2 элемента: 1 обеспечена, 1 не обеспечена, 0 отказов"
            << "";
        QTest::newRow("one refused, one failing: refused wins")
            << header + fails + refused << 2 << "2 элемента: 0 обеспечена, 1 не обеспечена, 1 отказ"
            << "элемент 2 (Б-1): отказ: Выберите тип сечения для оси y";
        QTest::newRow("no table") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10) << 2 << ""
                                  << "не прочитан: Файл не таблица";
    }
    void check()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("список.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(list);
        file.close();
        const Run done = run({QStringLiteral("--check"), QStringLiteral("список.csv"),
                              QStringLiteral("--output"), QStringLiteral("итог.csv")},
                             folder.path());
        QCOMPARE(done.status, status);
        QCOMPARE(done.out, out);
        if (err.isEmpty() && !runsInACommaLocale())
            QCOMPARE(done.err,
                     QStringLiteral("vornel: Числа записаны с десятичным разделителем "
                                    "«,»: так они и прочитаны"));
        else if (err.isEmpty())
            QCOMPARE(done.err, QString());
        else
            QVERIFY2(done.err.contains(err), qPrintable(done.err));
        // The checked list is written where the file could be read, with every member's verdict.
        QFile result(folder.filePath(QStringLiteral("итог.csv")));
        QCOMPARE(result.exists(), !out.isEmpty());
        if (result.open(QIODevice::ReadOnly)) {
            const QString written = QString::fromUtf8(result.readAll());
            QCOMPARE(written.count(QStringLiteral("\r\n")), list.count("\r\n"));
            QVERIFY(written.contains(QStringLiteral("Вывод")));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("a missing file")
            << QStringList {"--check", "нет.csv"} << "файл «нет.csv» не прочитан: такого файла нет";
        QTest::newRow("no file name") << QStringList {"--check"} << "после --check нужно имя файла";
        QTest::newRow("an unknown argument")
            << QStringList {"--check", "a.csv", "--fast"} << "неизвестный аргумент «--fast»";
        QTest::newRow("a result of an unknown kind")
            << QStringList {"--check", "a.csv", "--output", "итог.pdf"}
            << "неизвестный вид файла «.pdf»";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("a.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header + holds);
        file.close();
        const Run done = run(arguments, folder.path());
        QCOMPARE(done.status, 2);
        QVERIFY2(done.err.contains(err), qPrintable(done.err));
    }

    void help()
    {
        const Run done = run({QStringLiteral("--help")}, QDir::tempPath());
        QCOMPARE(done.status, 0);
        QVERIFY(done.out.contains(QStringLiteral("vornel --check СПИСОК [--output РЕЗУЛЬТАТ]")));
        QCOMPARE(done.err, QString());
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
