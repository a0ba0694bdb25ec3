#ifndef ZCNOTEDOCUMENT_H
#define ZCNOTEDOCUMENT_H

#include <QImage>
#include <QTextDocument>

// The document of a note's text. It shows only the pictures it was given
// (addResource): a picture the HTML names by a path, a file:, data: or remote
// address is shown as a missing one, and a style sheet it names is empty;
// nothing is opened, decoded or fetched for them.
class ZcNoteDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ZcNoteDocument(QObject* parent = nullptr);
    ~ZcNoteDocument() override;

    // What stands for a picture the document was not given.
    static QImage missingPicture();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

#endif
