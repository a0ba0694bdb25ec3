// Built with the flags of a domain library: including a widget header must fail.
#include <QtWidgets/QWidget>

int widgetProbe()
{
    return sizeof(QWidget);
}
