#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace tmtest {

TempDir::TempDir() : dir_(std::make_unique<QTemporaryDir>())
{
    if (!dir_->isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::path() const { return dir_->path(); }

QString TempDir::file(const QString &name) const { return QDir(dir_->path()).filePath(name); }

QByteArray ReadAll(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString &fileName, const QByteArray &data)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + fileName.toStdString());
    f.write(data);
}

} // namespace tmtest
