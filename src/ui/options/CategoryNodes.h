#pragma once

#include "settings/OperationCode.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvex {

// What the right pane shows for a node of the category tree.
enum class NodeKind { General, Description, Registrations };

struct CategoryNode {
    int order;  // 1 to 20, the creation order by which a click is matched to its node
    QString key;
    QString text;
    int parentOrder;  // 0 for a top-level node
    NodeKind kind;
    std::optional<OperationCode> code;  // the operation of a description or registration node
};

// The twenty nodes in the order the tree is built.
const QList<CategoryNode>& categoryNodes();
const CategoryNode* categoryNode(int order);

// The description page text of a category node: a line break, the heading, then each
// paragraph after an empty line; CR LF line breaks, none at the end.
QString categoryDescription(int order);

}  // namespace kolvex
