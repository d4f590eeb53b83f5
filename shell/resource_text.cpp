/*
 * Reads a resource's bytes as UTF-8 text, or an empty text if it cannot open.
 */
#include "shell/resource_text.h"

#include <QFile>

namespace velmora::shell {

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace velmora::shell
