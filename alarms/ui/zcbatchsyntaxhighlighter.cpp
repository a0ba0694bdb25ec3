/*
 * Builds the batch-script colouring rules once in the constructor, then applies every rule to each
 * line in highlightBlock.
 */
#include "zcbatchsyntaxhighlighter.h"

ZcBatchSyntaxHighlighter::ZcBatchSyntaxHighlighter(QTextDocument* parent)
    : QSyntaxHighlighter(parent)
{
    keywordFormat.setForeground(Qt::darkBlue);
    keywordFormat.setFontWeight(QFont::Bold);
    commentFormat.setForeground(Qt::darkRed);
    quotationFormat.setForeground(Qt::darkGreen);
    switchFormat.setForeground(Qt::magenta);

    static const char* const keywords[] = {"if",     "then",          "set",     "echo",  "pause", "title",
                                           "goto",   "exit",          "errorlevel", "not", "exist", "else",
                                           "cmdextversion", "defined", "call",   "endlocal", "for", "in",
                                           "do",     "setlocal",      "shift"};
    // Each keyword is a whole word matched in any case, so "set" does not colour part of
    // "setlocal".
    for (const char* keyword : keywords)
        rules.append({QRegExp(QStringLiteral("\\b%1\\b").arg(QLatin1String(keyword)), Qt::CaseInsensitive),
                      keywordFormat});
    // These rules come after the keywords, so a comment, quote or switch recolours any keyword it
    // covers; the quote pattern is greedy and spans from the first to the last quote of a line.
    rules.append({QRegExp(QStringLiteral("\\brem[^\n]*"), Qt::CaseInsensitive), commentFormat});
    rules.append({QRegExp(QStringLiteral("\".*\""), Qt::CaseInsensitive), quotationFormat});
    rules.append({QRegExp(QStringLiteral("[/][0-9a-z]"), Qt::CaseInsensitive), switchFormat});
}

void ZcBatchSyntaxHighlighter::highlightBlock(const QString& text)
{
    for (const ZsHighlightingRule& rule : qAsConst(rules)) {
        // A copy, since indexIn changes the match state and the rules are const here.
        QRegExp expression(rule.pattern);
        int index = expression.indexIn(text);
        while (index >= 0) {
            const int length = expression.matchedLength();
            setFormat(index, length, rule.format);
            // Every pattern matches at least two characters; guard anyway.
            index = expression.indexIn(text, index + qMax(length, 1));
        }
    }
}
