/*
 * unscrambleName keeps the characters at even positions. decode() reads those as Base64 and
 * returns Latin-1 text. Each accessor decodes its constant again on every call, and registryKey()
 * joins the maker and product names.
 */
#include "builtinnames.h"

namespace {
// Base64 of each name on the even positions, fillers on the odd ones.
const char kProduct[] = "UAXEVNp2bcGcxilQdyAb=i=b";
const char kMaker[] = "V9mJFmyEb4m7Vf0Na4CmBGT5b92DZX0QdA2yF5yUZ4QN=X=J";
const char kHelp[] = "a3HhRA05cmH7Mh6bL5y99Oo5ZfWJxsw7LUmfV74JYGWE1XwLbiGEUTuVYb2z9TtLLJ3iFc1UaOWcxJskZ4XhQ7=J";
const char kBugs[] = "ahHpRb07cEHrM06EL4y39ylXehGUFstwcJGwxmlbLzmUNOv3bkSE9Ox9dwW6lGswbwGOV401Lh2AJ21AZ13zMh=O";

QString decode(const char* scrambled)
{
    return QString::fromLatin1(QByteArray::fromBase64(unscrambleName(QLatin1String(scrambled))));
}
}

QByteArray unscrambleName(const QString& scrambled)
{
    QByteArray out;
    // For 5 characters, positions 0, 2 and 4 are kept, so (5 + 1) / 2 = 3 bytes are reserved.
    out.reserve((scrambled.size() + 1) / 2);
    for (int i = 0; i < scrambled.size(); i += 2)
        out.append(scrambled.at(i).toLatin1());
    return out;
}

namespace BuiltinNames {

QString productName() { return decode(kProduct); }
QString makerName() { return decode(kMaker); }
QString helpAddress() { return decode(kHelp); }
QString bugReportAddress() { return decode(kBugs); }

QString registryKey()
{
    return QLatin1String("Software\\") + makerName() + QLatin1Char('\\') + productName();
}

}
