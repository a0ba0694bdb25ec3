#ifndef ZCBATCHSYNTAXHIGHLIGHTER_H
#define ZCBATCHSYNTAXHIGHLIGHTER_H

#include <QList>
#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours batch scripts line by line: keywords, rem comments, quoted text and
// switches, each rule applied in turn so that later rules win.
class ZcBatchSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit ZcBatchSyntaxHighlighter(QTextDocument* parent);

protected:
    void highlightBlock(const QString& text) override;

private:
    struct ZsHighlightingRule {
        QRegExp pattern;
        QTextCharFormat format;
    };

    QList<ZsHighlightingRule> rules;
    QTextCharFormat keywordFormat;
    QTextCharFormat commentFormat;
    QTextCharFormat quotationFormat;
    QTextCharFormat switchFormat;
};

#endif
