#ifndef ZCORGANIZERUI_H
#define ZCORGANIZERUI_H

class QWidget;
class ZcNote;

// Hands the organizer's managers their widgets: the note editor, the removal
// question, the to-do completion dialog and the sticky-note gadget. Called
// once at start-up, before the notes and gadgets are loaded.
class ZcOrganizerUi
{
public:
    static void install();
    // Asks whether a note or diary entry may be removed, saying when its
    // editor is open; true for OK.
    static bool confirmRemoval(const ZcNote* note, bool editorOpen, QWidget* parent);
};

#endif
