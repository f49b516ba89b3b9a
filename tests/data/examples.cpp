// SPDX-License-Identifier: MIT
#include "examples.h"

#include <QFile>
#include <QStringList>

namespace vornel::test {

namespace {

// Parses the tab-separated table of worked examples and serves it to the tests. The first call of
// examples() reads the whole resource into a list kept until the program ends; example() searches
// that same list, so the references both return stay valid. A malformed row ends the program
// through qFatal, so no caller gets a partial list.
QList<Example> readExamples()
{
    QFile file(QStringLiteral(":/vornel/tests/examples.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("examples.tsv is not among the test's resources");
    QList<Example> list;
    bool header = true;
    int number = 0;
    while (!file.atEnd()) {
        // Comments and blank lines count too, so the number in a message matches the line in the
        // file.
        ++number;
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        // split() keeps empty cells, so a row with nothing in a column still needs its tab.
        if (cells.size() != 8)
            qFatal("examples.tsv, line %d: %lld cells, not 8", number, qlonglong(cells.size()));
        if (header) { // the names of the columns
            header = false;
            continue;
        }
        Example example;
        example.name = cells[0];
        example.locale = cells[1];
        example.table = cells[2];
        const bool ok = QStringList {QStringLiteral("72"), QStringLiteral("74"),
                                     QStringLiteral("75"), QStringLiteral("Д.1")}
                            .contains(example.table);
        example.first = cells[3];
        example.second = cells[4];
        example.list = cells[5];
        const QString refused = QStringLiteral("refused ");
        // "refused Text1" gives the focus "Text1" and leaves the result empty; refused() looks
        // only at the focus.
        if (cells[6].startsWith(refused))
            example.focus = cells[6].mid(refused.size());
        else
            example.result = cells[6];
        // A real line break would end the row, so the cell spells it as a backslash and an n.
        example.text = QString(cells[7]).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (!ok || (example.locale != u"ru_RU" && example.locale != u"en_US"))
            qFatal("examples.tsv, line %d: no table, or a locale other than ru_RU and en_US",
                   number);
        list.append(example);
    }
    return list;
}

} // namespace

QString Example::separator() const
{
    return locale == u"ru_RU" ? QStringLiteral(",") : QStringLiteral(".");
}

const QList<Example> &examples()
{
    static const QList<Example> all = readExamples();
    return all;
}

const Example &example(const QString &name, const QString &locale)
{
    for (const Example &each : examples()) {
        // The first match wins if a name and locale repeat.
        if (each.name == name && each.locale == locale)
            return each;
    }
    qFatal("no example «%s» in %s", qPrintable(name), qPrintable(locale));
}

} // namespace vornel::test
