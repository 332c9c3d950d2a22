#include "benchtext.h"

using namespace Qt::StringLiterals;

QString BenchText(qsizetype n)
{
    static const QString pattern = u"Lorem ipsum dolor sit amet consectetur adipiscing elit "_s;
    QString text;
    text.reserve(n);
    while (text.size() < n)
        text.append(pattern.left(n - text.size()));
    return text;
}
