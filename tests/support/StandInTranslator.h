#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace kolvex::test {

// Installed while it lives: gives the texts it knows in another language, so that a test shows
// what is decided by shown text and what by stored value, without a compiled translation.
class StandInTranslator : public QTranslator {
public:
    explicit StandInTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~StandInTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// The shown values of the registration lists in English.
inline QHash<QString, QString> englishListValues() {
    return {{QStringLiteral("する"), QStringLiteral("Yes")},       {QStringLiteral("しない"), QStringLiteral("No")},
            {QStringLiteral("入れる"), QStringLiteral("Yes")},     {QStringLiteral("入れない"), QStringLiteral("No")},
            {QStringLiteral("以上"), QStringLiteral("or larger")}, {QStringLiteral("同一"), QStringLiteral("exactly")},
            {QStringLiteral("以下"), QStringLiteral("or smaller")}};
}

}  // namespace kolvex::test
