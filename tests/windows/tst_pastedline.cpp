// SPDX-License-Identifier: MIT
// The copied line as a word processor pastes it. Each worked example (tests/data/examples.tsv) is
// calculated in its calculator, and each worked member check checked in Form5, and copied with
// Ctrl+Shift+C; LibreOffice Writer then opens the
// HTML the clipboard offers, headless, through the HTML import that a paste of text/html goes
// through too, and saves it as a flat OpenDocument text. The document must hold one paragraph that
// reads exactly as the plain text of the copy (λ̄ as λ and its combining macron, nothing
// lost or added), with each subscript of the line's symbols as subscript text.
//
// Needs soffice (Debian's libreoffice-writer-nogui, scripts/packages-test.txt): where it is
// missing the test skips with its reason; under VORNEL_REQUIRE_TOOLS=1, as scripts/test and CI
// run the suite, that fails instead.
#include "examples.h"
#include "windows/form5.h"
#include "windowtestkit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

using namespace vornel;
using namespace vornel::test;

namespace {

template<class AnyExample>
bool pasted(const AnyExample &example)
{
    return !example.refused();
}

struct Copied
{
    QString text;
    QString html;
};

// What a document holds: the text of each paragraph, and the runs set as subscripts, in order.
struct DocumentText
{
    QStringList paragraphs;
    QStringList subscripts;
};

// Copies what Ctrl+Shift+C puts on the clipboard now, and writes its HTML to `path`.
Copied copyLine(const QString &path)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    if (!copied || !copied->hasHtml())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(copied->html().toUtf8());
    return {copied->text(), copied->html()};
}

// Reads a flat OpenDocument text: its automatic text styles whose position is below the line
// (style:text-position "sub" or a negative percentage), then the paragraphs of its body with the
// text of each span in such a style.
DocumentText readFlatOdt(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("LibreOffice wrote no %1").arg(path);
        return {};
    }
    QXmlStreamReader xml(&file);
    const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    QSet<QString> subscriptStyles;
    QString styleName;
    DocumentText document;
    bool inBody = false;
    int paragraphDepth = 0;
    QList<bool> spans; // for each open span, whether it is a subscript
    QString run;
    const auto inSubscript = [&spans] {
        return std::find(spans.begin(), spans.end(), true) != spans.end();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"style" && xml.namespaceUri() == styleNs) {
                styleName = xml.attributes().value(styleNs, QStringLiteral("name")).toString();
            } else if (xml.name() == u"text-properties" && xml.namespaceUri() == styleNs) {
                const QString position =
                    xml.attributes().value(styleNs, QStringLiteral("text-position")).toString();
                if (position.startsWith(u"sub") || position.startsWith(u'-'))
                    subscriptStyles.insert(styleName);
            } else if (xml.qualifiedName() == u"office:text") {
                inBody = true;
            } else if (inBody && xml.namespaceUri() == textNs &&
                       (xml.name() == u"p" || xml.name() == u"h")) {
                if (paragraphDepth++ == 0)
                    document.paragraphs << QString();
            } else if (paragraphDepth > 0 && xml.namespaceUri() == textNs &&
                       xml.name() == u"span") {
                const QString style =
                    xml.attributes().value(textNs, QStringLiteral("style-name")).toString();
                spans << subscriptStyles.contains(style);
            } else if (paragraphDepth > 0 && xml.namespaceUri() == textNs && xml.name() == u"s") {
                const QString count =
                    xml.attributes().value(textNs, QStringLiteral("c")).toString();
                document.paragraphs.last() += QString(count.isEmpty() ? 1 : count.toInt(), u' ');
            }
        } else if (xml.isEndElement()) {
            if (paragraphDepth > 0 && xml.namespaceUri() == textNs && xml.name() == u"span") {
                const bool wasSubscript = inSubscript();
                spans.removeLast();
                if (wasSubscript && !inSubscript()) {
                    document.subscripts << run;
                    run.clear();
                }
            } else if (paragraphDepth > 0 && xml.namespaceUri() == textNs &&
                       (xml.name() == u"p" || xml.name() == u"h")) {
                --paragraphDepth;
            } else if (xml.qualifiedName() == u"office:text") {
                inBody = false;
            }
        } else if (xml.isCharacters() && paragraphDepth > 0) {
            document.paragraphs.last() += xml.text();
            if (inSubscript())
                run += xml.text();
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return document;
}

// The subscripts the HTML of a line marks, in order.
QStringList htmlSubscripts(const QString &html)
{
    static const QRegularExpression sub(QStringLiteral("<sub>(.*?)</sub>"));
    QStringList runs;
    for (const QRegularExpressionMatch &match : sub.globalMatch(html))
        runs << match.captured(1);
    return runs;
}

} // namespace

class PastedLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Copies every example, then converts all of their HTML in one run of LibreOffice.
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) {
            const char *reason = "not installed: soffice (libreoffice-writer-nogui; scripts/test "
                                 "installs it)";
            if (qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") == 1)
                QFAIL(reason);
            QSKIP(reason);
        }
        QVERIFY(m_folder.isValid());

        beginGuiTest();
        QStringList files;
        const QList<Example> &all = examples();
        for (qsizetype k = 0; k < all.size(); ++k) {
            const Example &row = all[k];
            if (!pasted(row))
                continue;
            QLocale::setDefault(QLocale(row.locale));
            BoxRecorder boxes; // the note of tables 74 and 75
            const auto window = openExampleCalculator(row);
            QVERIFY(showActive(window.get()));
            typeExampleAndEnter(window.get(), row);
            files << m_folder.filePath(QStringLiteral("line%1.html").arg(k));
            m_copied[k] = copyLine(files.last());
            QVERIFY(!m_copied[k].html.isEmpty());
        }
        const QList<MemberExample> &checks = memberExamples();
        for (qsizetype k = 0; k < checks.size(); ++k) {
            const MemberExample &row = checks[k];
            if (!pasted(row))
                continue;
            QLocale::setDefault(QLocale(row.locale));
            Form5 window;
            QVERIFY(showActive(&window));
            typeMemberExampleAndEnter(&window, row);
            files << m_folder.filePath(QStringLiteral("check%1.html").arg(k));
            m_checks[k] = copyLine(files.last());
            QVERIFY(!m_checks[k].html.isEmpty());
        }
        QLocale::setDefault(QLocale::c());
        endGuiTest();

        // A profile of its own, so that neither a user's LibreOffice nor another run shares it.
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        const QString profile =
            QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("profile"))).toString();
        office.start(soffice,
                     QStringList {QStringLiteral("-env:UserInstallation=") + profile,
                                  QStringLiteral("--headless"),
                                  QStringLiteral("--infilter=HTML (StarWriter)"),
                                  QStringLiteral("--convert-to"), QStringLiteral("fodt"),
                                  QStringLiteral("--outdir"), m_folder.path()} +
                         files);
        // bounded: LibreOffice's start and the conversions take seconds, on two cores too
        QVERIFY2(office.waitForFinished(240000), "LibreOffice did not finish its conversion");
        QVERIFY2(office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0,
                 office.readAll().constData());
    }

    void pastesAsTheLineWithItsSubscripts_data() { addExampleRows(pasted<Example>); }
    void pastesAsTheLineWithItsSubscripts()
    {
        QFETCH(int, example);
        verifyPasted(QStringLiteral("line%1").arg(example), m_copied.at(example),
                     examples().at(example).text);
    }

    void pastesTheCheckWithItsSubscripts_data()
    {
        QTest::addColumn<int>("example");
        const QList<MemberExample> &all = memberExamples();
        for (qsizetype k = 0; k < all.size(); ++k) {
            if (pasted(all[k]))
                QTest::addRow("%s, %s", qPrintable(all[k].name), qPrintable(all[k].locale))
                    << int(k);
        }
    }
    void pastesTheCheckWithItsSubscripts()
    {
        QFETCH(int, example);
        const Copied &copied = m_checks.at(example);
        verifyPasted(QStringLiteral("check%1").arg(example), copied,
                     memberExamples().at(example).text);
        // the effective lengths and the radii of gyration carry their axis below the line
        QVERIFY2(htmlSubscripts(copied.html).contains(QStringLiteral("ef,x")),
                 qPrintable(copied.html));
    }

private:
    // The copied line must be the example's; LibreOffice's document of its HTML must read as that
    // line, with the HTML's subscripts as subscript text.
    void verifyPasted(const QString &name, const Copied &copied, const QString &line)
    {
        QCOMPARE(copied.text, line);
        QString error;
        const DocumentText document =
            readFlatOdt(m_folder.filePath(name + QStringLiteral(".fodt")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(document.paragraphs, QStringList {line});
        QCOMPARE(document.subscripts, htmlSubscripts(copied.html));
    }

    QTemporaryDir m_folder;
    std::map<qsizetype, Copied> m_copied; // of examples(), by index
    std::map<qsizetype, Copied> m_checks; // of memberExamples(), by index
};

QTEST_MAIN(PastedLineTest)
#include "tst_pastedline.moc"
