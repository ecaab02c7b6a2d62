#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace kolvex {

// A read-only table of text cells under fixed column titles: the base of the result log and of
// the processing queue, which add and remove the rows.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TextTableModel(QStringList titles, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(itemCount()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= itemCount() ||
            index.column() >= m_titles.size())
            return {};
        return cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
            return {};
        return m_titles.at(section);
    }

protected:
    virtual qsizetype itemCount() const = 0;
    virtual QString cell(int row, int column) const = 0;

private:
    QStringList m_titles;
};

}  // namespace kolvex
