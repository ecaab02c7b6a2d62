/*
 * Shows preview items as a sortable table without moving the items themselves: m_items keeps
 * arrival order and m_order maps each row to an item index, so every row lookup goes through
 * m_order. append adds to both and, once sort has chosen a column, merges the new rows into place;
 * sort and append both rewrite m_order through reorder, which moves persistent indexes so
 * selections follow their items. before compares two item indexes by the sort column and falls
 * back to arrival order.
 */
#include "ui/options/PreviewItemsModel.h"

#include "platform/Translation.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace kolvex {
namespace {

constexpr const char* kTitles[] = {QT_TRANSLATE_NOOP("Preview", "処理名"),   QT_TRANSLATE_NOOP("Preview", "操作"),
                                   QT_TRANSLATE_NOOP("Preview", "パス"),     QT_TRANSLATE_NOOP("Preview", "サイズ"),
                                   QT_TRANSLATE_NOOP("Preview", "更新日時"), QT_TRANSLATE_NOOP("Preview", "理由"),
                                   QT_TRANSLATE_NOOP("Preview", "転送先")};
constexpr int kColumnCount = int(std::size(kTitles));

// Any section outside the seven titles gives an empty string rather than reading past kTitles.
QString title(int column) {
    return column >= 0 && column < kColumnCount ? QCoreApplication::translate("Preview", kTitles[column]) : QString();
}

}  // namespace

PreviewItemsModel::PreviewItemsModel(QObject* parent) : QAbstractTableModel(parent) {}

int PreviewItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_order.size());
}

int PreviewItemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString PreviewItemsModel::text(int row, int column) const {
    // Sizes get Japanese-locale grouping, e.g. 1234567 shows as 1,234,567.
    if (column == SizeColumn)
        return QLocale(QLocale::Japanese, QLocale::Japan).toString(item(row).bytes);
    return shownField(item(row), column);  // a cell is painted often: only its own field is made
}

QVariant PreviewItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_order.size())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PreviewItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return title(section);
    return {};
}

QString PreviewItemsModel::copyText(const QList<int>& rows) const {
    QStringList titles;
    for (int column = 0; column < kColumnCount; ++column) titles.append(title(column));
    QString text = titles.join(u'\t') + u'\n';
    for (const int row : rows) text += shownFields(item(row)).join(u'\t') + u'\n';
    return text;
}

bool PreviewItemsModel::before(int a, int b) const {
    const ActedItem& x = m_items.at(a);
    const ActedItem& y = m_items.at(b);
    int order = 0;
    switch (m_sortColumn) {
        case SizeColumn:
            order = x.bytes < y.bytes ? -1 : (x.bytes > y.bytes ? 1 : 0);
            break;
        case ModifiedColumn:
            order = x.modifiedSecs < y.modifiedSecs ? -1 : (x.modifiedSecs > y.modifiedSecs ? 1 : 0);
            break;
        case ProcessColumn:
            order = x.processName.compare(y.processName);
            break;
        case ActionColumn:
            order = actionText(x.action).compare(actionText(y.action));
            break;
        case PathColumn:
            order = x.path.compare(y.path);
            break;
        case ReasonColumn:
            order = x.reason.compare(y.reason);
            break;
        case TargetColumn:
            order = x.target.compare(y.target);
            break;
        default:
            break;
    }
    if (order == 0)
        return a < b;  // equal items keep the order they arrived in
    // Descending flips the sign test rather than the comparison: sizes 10 and 20 give order -1, so
    // 10 comes first ascending and 20 first descending, while ties still fall to arrival order
    // both ways.
    return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
}

void PreviewItemsModel::reorder(const std::function<void(QList<int>&)>& arrange) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<int> items;
    // Each persistent index is turned into the item it shows before m_order changes, since its row
    // number means nothing afterwards.
    for (const QModelIndex& index : persistent) items.append(m_order.at(index.row()));
    arrange(m_order);
    // rowOf inverts m_order: for m_order [2, 0, 1], item 2 is at row 0, item 0 at row 1 and item 1
    // at row 2.
    QList<int> rowOf(m_items.size());
    for (int row = 0; row < m_order.size(); ++row) rowOf[m_order[row]] = row;
    QModelIndexList moved;
    for (qsizetype i = 0; i < persistent.size(); ++i) moved.append(index(rowOf[items[i]], persistent[i].column()));
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PreviewItemsModel::append(const QList<ActedItem>& items) {
    if (items.isEmpty())
        return;
    // first is the first new row: with 3 rows and 2 new items, rows 3 to 4 are inserted.
    const int first = int(m_order.size());
    beginInsertRows({}, first, first + int(items.size()) - 1);
    for (const ActedItem& it : items) {
        m_order.append(int(m_items.size()));
        m_items.append(it);
    }
    endInsertRows();
    // Unsorted, rows stay in arrival order and need no reorder.
    if (m_sortColumn < 0)
        return;
    // The new rows are sorted among themselves and merged into the sorted ones.
    reorder([this, first](QList<int>& order) {
        const auto cmp = [this](int a, int b) { return before(a, b); };
        // inplace_merge needs both halves sorted by the same comparison; the head already is,
        // because sort and every earlier append ordered it with before on the current column.
        std::sort(order.begin() + first, order.end(), cmp);
        std::inplace_merge(order.begin(), order.begin() + first, order.end(), cmp);
    });
}

void PreviewItemsModel::sort(int column, Qt::SortOrder order) {
    // An out-of-range column, such as -1, leaves the current order and sort column as they are.
    if (column < 0 || column >= columnCount())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    reorder([this](QList<int>& rows) {
        std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return before(a, b); });
    });
}

}  // namespace kolvex
