#include "app/ProgramIcon.h"

#include <QPixmap>

#include "icons/tallimar.xpm"

QIcon ProgramIcon()
{
    return QIcon(QPixmap(tallimar_xpm));
}
