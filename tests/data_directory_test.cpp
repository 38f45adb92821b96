#include "shell/data_directory.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(DataDirectory, PortableOrInstalled)
{
    TempDir root;
    const QString program = root.file("bin");
    const QString config = root.file("config/Rolvex");
    QDir().mkpath(program);

    // A writable directory that is not the installed one: beside the program.
    EXPECT_EQ(chooseDataDirectory(program, root.file("usr/bin"), config), program);
    EXPECT_FALSE(QDir(config).exists());

    // The installed directory: the user's configuration directory, made.
    EXPECT_EQ(chooseDataDirectory(program, program, config), config);
    EXPECT_TRUE(QDir(config).exists());

    // Files already beside an installed program stay in use.
    root.write("bin/data.bak", "a\n");
    EXPECT_EQ(chooseDataDirectory(program, program, config), program);
}
