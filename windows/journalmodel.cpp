// SPDX-License-Identifier: MIT
#include "windows/journalmodel.h"

#include "core/numberformat.h"
#include "platform/numbers.h"

#include <QStringList>

namespace vornel {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString headerText(int column)
{
    switch (column) {
    case JournalModel::Time:
        return QStringLiteral("Время");
    case JournalModel::Table:
        return QStringLiteral("Таблица");
    case JournalModel::First:
        return QStringLiteral("λ или λ̄");
    case JournalModel::Second:
        return QStringLiteral("Ry или m");
    case JournalModel::Units:
        return QStringLiteral("Единицы Ry");
    case JournalModel::Result:
        return QStringLiteral("Результат");
    case JournalModel::Line:
        return QStringLiteral("Вывод");
    default:
        return {};
    }
}

} // namespace

void JournalModel::append(const Derivation &derivation, QTime time)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back({time, derivation});
    endInsertRows();
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString JournalModel::cellText(int row, int column) const
{
    const Row &entry = m_rows.at(static_cast<std::size_t>(row));
    const Derivation &d = entry.derivation;
    switch (column) {
    case Time:
        return entry.time.toString(QStringLiteral("HH:mm:ss"));
    case Table:
        return fromUtf8(tableNumber(d.table));
    case First:
        return platform::formatGeneralNumber(d.first.typed);
    case Second:
        return platform::formatGeneralNumber(d.second.typed);
    case Units:
        return describe(d.table).hasUnits ? fromUtf8(unitsSymbol(d.units)) : QString();
    case Result:
        return platform::formatShownCoefficient(d.result());
    case Line:
        return platform::formatDerivationLine(d);
    default:
        return {};
    }
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::ToolTipRole:
        // The line seldom fits its column.
        if (index.column() == Line)
            return cellText(index.row(), index.column());
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Line || index.column() == Units)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headerText(section);
}

QString JournalModel::plainText(const QList<int> &rows) const
{
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << cellText(row, column);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

std::optional<double> JournalModel::cellValue(int row, int column) const
{
    const Derivation &d = m_rows.at(static_cast<std::size_t>(row)).derivation;
    switch (column) {
    case First:
        return d.first.typed;
    case Second:
        return d.second.typed;
    case Result:
        return d.shown;
    default:
        return std::nullopt;
    }
}

QString JournalModel::html(const QList<int> &rows) const
{
    QString text =
        QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
                       "charset=\"utf-8\"></head><body><table><thead><tr>");
    for (int column = 0; column < ColumnCount; ++column)
        text +=
            QStringLiteral("<th>") + headerText(column).toHtmlEscaped() + QStringLiteral("</th>");
    text += QStringLiteral("</tr></thead><tbody>");
    for (const int row : rows) {
        text += QStringLiteral("<tr>");
        for (int column = 0; column < ColumnCount; ++column) {
            // A number's cell also carries its value in the notation every spreadsheet reads
            // alike (sdval with the standard format of sdnum for LibreOffice, x:num for Excel):
            // pasted where the spreadsheet's locale differs from ours, "0,567" would otherwise be
            // taken as 567.
            const std::optional<double> value = cellValue(row, column);
            if (value) {
                const QString machine = QString::fromStdString(formatGeneral(*value, "."));
                text +=
                    QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;\" x:num=\"%1\">").arg(machine);
            } else {
                text += QStringLiteral("<td>");
            }
            text += cellText(row, column).toHtmlEscaped() + QStringLiteral("</td>");
        }
        text += QStringLiteral("</tr>");
    }
    text += QStringLiteral("</tbody></table></body></html>");
    return text;
}

} // namespace vornel
