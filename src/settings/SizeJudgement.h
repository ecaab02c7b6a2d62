#pragma once

#include <QStringList>

namespace kolvex {

// The comparison words of an SZ registration (JUB) are data: the settings file keeps "以上",
// "同一" and "以下" whatever the language. People read them in theirs.

// The stored words, in the order the options dialog offers them.
QStringList storedJudgements();
// A stored word as people read it; any other text as it stands.
QString judgementText(const QString& stored);
// The stored word of a shown one; any other text as it stands.
QString storedJudgement(const QString& shown);

}  // namespace kolvex
