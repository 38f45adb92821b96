#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program directory for one test: set.ini and data.bak go here.
class TempDir
{
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
