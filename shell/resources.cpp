#include "shell/resources.h"

#include <QFile>
#include <QImageReader>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora::shell {

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QPixmap resourcePng(const QString& path)
{
    // Told the format and forbidden to guess, the reader uses its built-in PNG decoder; guessing would
    // load and ask every image plugin on the system first, which costs start-up time for nothing.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace velmora::shell
