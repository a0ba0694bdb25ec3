#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// Shared set-up of the fuzz harnesses: one application object (offscreen),
// the crypto provider and a settings key, a private HOME.
#include <QByteArray>

namespace FuzzSupport {
// Once per process: QApplication (widgets) or QGuiApplication.
void setUp(bool widgets);
// The input as an encrypted document: compressed, then encrypted with the key.
QByteArray encrypted(const QByteArray& text);
// The input encrypted with the key as it is: the compressed stream inside
// (its length field, its zlib data) is the input's.
QByteArray enciphered(const QByteArray& bytes);
// Writes bytes to a file in the private HOME; its path.
QString writeFile(const QString& name, const QByteArray& bytes);
}

#endif
