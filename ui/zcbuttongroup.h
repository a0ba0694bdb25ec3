#ifndef ZCBUTTONGROUP_H
#define ZCBUTTONGROUP_H

#include <QButtonGroup>

// A button group that can check the member with an id.
class ZcButtonGroup : public QButtonGroup
{
public:
    explicit ZcButtonGroup(QObject* parent);

    // The first button (in the group's order) with that id; nothing when none.
    void setCheckedById(int id);
};

#endif
