// The open document windows as the main window keeps them: which are open,
// which is in front, bringing one to the front and closing one. The "Окна"
// dialog works on them through this alone.
#pragma once

#include <QList>

class DocumentWindow;

class DocumentWindows {
public:
    virtual QList<DocumentWindow*> Documents() const = 0;
    virtual DocumentWindow* ActiveDocument() const = 0;
    virtual void ActivateDocument(DocumentWindow* window) = 0;
    // Closes one document window, writing the document back; the window
    // goes once its close has ended.
    virtual void CloseDocument(DocumentWindow* window) = 0;

protected:
    ~DocumentWindows() = default;
};
