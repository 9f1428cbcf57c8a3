#pragma once

#include "support/Harness.h"

namespace test {

/// Shows a few controls of the library over the running application.
class ControlTest : public testing::Test
{
protected:
    /// `content` becomes the children of a page, and may declare its properties.
    void show(const QString &content)
    {
        const QString path = harness.home() + QStringLiteral("/Page%1.qml").arg(++m_pageCount);
        const QString document = R"(
            import QtQuick 2.15
            import QtQuick.Controls 1.4 as Classic
            import qrv.settings 1.3
            import Tooltips 1.0
            import "qrc:/common/js/Methods.js" as Methods
            import "qrc:/common/qml/Components"
            import "qrc:/common/qml/Components/Dialogs"
            import "qrc:/common/qml/Components/RangePicker"
            Item { )" + content + "\n}";
        test::writeFile(path, document.toUtf8());
        m_page = &harness.showPage(QUrl::fromLocalFile(path).toString());
    }

    /// Evaluates JavaScript in the page.
    QVariant js(const QString &expression) { return harness.evaluate(expression, m_page); }
    QString text(const QString &expression) { return js("String((" + expression + "))").toString(); }
    bool becomes(const QString &condition)
    {
        return waitFor([&] { return js(condition).toBool(); });
    }

    /// Pairs of an expression and the text of its result.
    void expectResults(std::initializer_list<std::pair<QString, QString>> cases)
    {
        for (const auto &[expression, expected] : cases)
            EXPECT_EQ(text(expression), expected) << qPrintable(expression);
    }

    Harness harness;

private:
    QObject *m_page = nullptr;
    int m_pageCount = 0;
};

} // namespace test
