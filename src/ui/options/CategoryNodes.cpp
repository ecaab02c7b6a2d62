/*
 * Holds the options dialog's category tree as a fixed table of twenty nodes, built once, and
 * produces the text of each description page. Nodes point to their parents by order number, and a
 * node's order is its position plus one, which categoryNode relies on when it indexes the list.
 * Headings and paragraphs are marked with QT_TRANSLATE_NOOP so the translation tools collect them,
 * then translated at run time in describe. Only description nodes have page text; general and
 * registration nodes get an empty string.
 */
#include "ui/options/CategoryNodes.h"

#include "platform/Translation.h"

#include <QStringList>

namespace kolvex {
namespace {

// A description node is labelled with its operation's name, or with the file-management caption
// when it has no code, as the top-level OP node does.
CategoryNode description(int order, const QString& key, int parent, std::optional<OperationCode> code) {
    return {order,
            key,
            code ? operationName(*code) : QCoreApplication::translate("Options", "ファイル管理"),
            parent,
            NodeKind::Description,
            code};
}

// Every registration node carries the same caption, so these eight nodes can be told apart only by
// order and code.
CategoryNode registrations(int order, const QString& key, int parent, OperationCode code) {
    return {order, key, QCoreApplication::translate("Options", "実行パスと時間"), parent, NodeKind::Registrations,
            code};
}

// Each entry's order must equal its position plus one, and each parent must come before its
// children, since the tree is built in this order. For example, WF's description is order 3 under
// order 2 (OP), and its registrations are order 4 under order 3. Parent 0 marks a top-level node.
// SZ, TR and PK sit at the top level, not under OP.
QList<CategoryNode> buildNodes() {
    using C = OperationCode;
    // Captions are translated when this list is built, so a language changed later does not rename
    // the nodes.
    return {
        {1, QStringLiteral("AL"), QCoreApplication::translate("Options", "全般"), 0, NodeKind::General, std::nullopt},
        description(2, QStringLiteral("OP"), 0, std::nullopt),
        description(3, QStringLiteral("WF"), 2, C::WF),
        registrations(4, QStringLiteral("K000001"), 3, C::WF),
        description(5, QStringLiteral("FF"), 2, C::FF),
        registrations(6, QStringLiteral("K000002"), 5, C::FF),
        description(7, QStringLiteral("EM"), 2, C::EM),
        registrations(8, QStringLiteral("K000003"), 7, C::EM),
        description(9, QStringLiteral("EX"), 2, C::EX),
        registrations(10, QStringLiteral("K000004"), 9, C::EX),
        description(11, QStringLiteral("BL"), 2, C::BL),
        registrations(12, QStringLiteral("K000005"), 11, C::BL),
        description(13, QStringLiteral("CM"), 2, C::CM),
        registrations(14, QStringLiteral("K000006"), 13, C::CM),
        description(15, QStringLiteral("SZ"), 0, C::SZ),
        registrations(16, QStringLiteral("K000007"), 15, C::SZ),
        description(17, QStringLiteral("TR"), 0, C::TR),
        registrations(18, QStringLiteral("f"), 17, C::TR),
        description(19, QStringLiteral("PK"), 0, C::PK),
        registrations(20, QStringLiteral("K000008"), 19, C::PK),
    };
}

// Looks up text at run time that was marked for the catalog with QT_TRANSLATE_NOOP under the same
// "Options" context; the contexts must match for a translation to be found.
QString translated(const char* source) {
    return QCoreApplication::translate("Options", source);
}

// Headings start with two ideographic spaces, paragraphs with three. The paragraphs are the lines
// of one translated text, so that a translation may break them where its sentences end.
QString describe(const char* heading, const char* paragraphs) {
    // Lines are joined with CR LF, and no break is added after the last paragraph.
    const QString crlf = QStringLiteral("\r\n");
    // The text begins with a line break. For the empty-folder page this gives CR LF, two
    // ideographic spaces and the heading, then CR LF CR LF, three ideographic spaces and the
    // single paragraph.
    QString text = crlf + QStringLiteral("\u3000\u3000") + translated(heading);
    // The split happens after translation, so the paragraph count follows the translation's own
    // line breaks. A text without a newline yields one paragraph.
    for (const QString& paragraph : translated(paragraphs).split(u'\n'))
        text += crlf + crlf + QStringLiteral("\u3000\u3000\u3000") + paragraph;
    return text;
}

// Maps each operation code to its heading and paragraphs; each case returns at once.
QString describeCode(OperationCode code) {
    switch (code) {
        case OperationCode::WF:
            return describe(
                QT_TRANSLATE_NOOP("Options", "重複ファイル削除"),
                QT_TRANSLATE_NOOP("Options",
                                  "サイズが一致していて中身が同じファイルが複数見つかった場合、\n"
                                  "更新日時の一番古いファイルを一つ残し、すべてを削除します。\n"
                                  "削除対象として、ファイルのプロパティで「サイズ」と「ディスク上のサイズ」の"
                                  "二つが表示されますが、\n"
                                  "「サイズ」の要領が一致しているものが対象になります。"));
        case OperationCode::FF:
            return describe(QT_TRANSLATE_NOOP("Options", "同一フォルダ⇔ファイル名削除"),
                            QT_TRANSLATE_NOOP("Options",
                                              "ファイルとフォルダの名前が一致しているもの、"
                                              "（解凍前の圧縮ファイルや解凍後のフォルダ等）\n"
                                              "が存在した場合、ファイルの方を削除します。"));
        case OperationCode::EM:
            return describe(
                QT_TRANSLATE_NOOP("Options", "空フォルダ削除"),
                QT_TRANSLATE_NOOP("Options", "フォルダ内にファイルもフォルダも存在しない空フォルダを削除します。"));
        case OperationCode::EX:
            return describe(QT_TRANSLATE_NOOP("Options", "登録外拡張子ファイル削除"),
                            QT_TRANSLATE_NOOP("Options",
                                              "登録外拡張子設定で登録した拡張子以外のファイルをすべて削除します。\n"
                                              "この操作を実行すると拡張子を持たないファイルは必ず削除されます。"));
        case OperationCode::BL:
            return describe(
                QT_TRANSLATE_NOOP("Options", "ブラックリストファイル削除"),
                QT_TRANSLATE_NOOP(
                    "Options",
                    "ブラックリスト設定で登録したキーワードを含むファイルをすべて削除します。\n"
                    "この機能を使うときは特に注意してください。\n"
                    "削除したくないファイルでも、登録したキーワードを含んでいれば削除の対象とみなされます。"));
        case OperationCode::CM:
            return describe(
                QT_TRANSLATE_NOOP("Options", "共通フォルダ"),
                QT_TRANSLATE_NOOP(
                    "Options",
                    "重複ファイル削除、同一フォルダ⇔ファイル名削除、空フォルダ削除、\n"
                    "登録外拡張子ファイル削除、ブラックリストファイル削除の五つの機能をすべて実行させたい場合、\n"
                    "ここに登録することによって五つの機能を一括登録できます。\n"
                    "初期起動時間や実行間隔はすべて共通で登録されます。"));
        case OperationCode::SZ:
            return describe(QT_TRANSLATE_NOOP("Options", "指定サイズ削除"),
                            QT_TRANSLATE_NOOP("Options",
                                              "指定したフォルダ内にあるファイルをサイズ単位で削除することができます。\n"
                                              "サイズはByte、KByte、MByte、GByte単位で指定でき、\n"
                                              "削除の範囲を指定したサイズと同一、以上、以下の中から指定できます。"));
        case OperationCode::TR:
            return describe(
                QT_TRANSLATE_NOOP("Options", "ファイル転送"),
                QT_TRANSLATE_NOOP("Options",
                                  "あるフォルダからあるフォルダへファイルを移動できます。\n"
                                  "転送キーワード、転送拡張子を細かく指定でき、\",\"で区切ることでOr条件、\n"
                                  "キーワードを\"-\"でつなぐことでAnd条件、キーワードの先頭に\"!"
                                  "\"を付けることでNot条件となります。\n"
                                  "And条件は3つ以上の単語は\"-\"でつないでも実行できません。\n"
                                  "拡張子にはAnd条件は指定できません。"));
        case OperationCode::PK:
            return describe(QT_TRANSLATE_NOOP("Options", "一括削除"),
                            QT_TRANSLATE_NOOP("Options",
                                              "指定したフォルダ内にある、読み取り専用も含め\n"
                                              "現在使用していないファイルを一括で削除します。\n"
                                              "削除日付指定で入力した日数以前のファイルのみ削除することもできます。"
                                              "（ver1.1以降）"));
    }
    // Reached only for a value outside the listed codes; it gives an empty page.
    return {};
}

}  // namespace

// A function-local static, built on the first call and shared by every later one.
const QList<CategoryNode>& categoryNodes() {
    static const QList<CategoryNode> nodes = buildNodes();
    return nodes;
}

const CategoryNode* categoryNode(int order) {
    // Order 0, which a top-level node uses as its parent, and anything past the last node give
    // nullptr.
    if (order < 1 || order > categoryNodes().size())
        return nullptr;
    return &categoryNodes()[order - 1];
}

QString categoryDescription(int order) {
    const CategoryNode* node = categoryNode(order);
    // Registration and general nodes, and orders with no node, show no description.
    if (!node || node->kind != NodeKind::Description)
        return {};
    // Only the OP node is a description node without a code; it gets the general file-management
    // text.
    if (!node->code)
        return describe(QT_TRANSLATE_NOOP("Options", "ファイル管理"),
                        QT_TRANSLATE_NOOP("Options", "さまざまな方法で不必要なファイルを削除することができます。"));
    return describeCode(*node->code);
}

}  // namespace kolvex
