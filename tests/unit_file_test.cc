// The steps by which a unit file takes its path: what stands there, the
// new file beside it and the rename that puts it in place.
#include "chop/unit_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "driver/ac_mem.h"
#include "tests/cli_harness.h"

namespace {

// What stands at the path, and what opening it for judgement gives.
TEST(UnitFileTest, OpenExistingTellsWhatStandsThere) {
  const ScratchDir dir;
  const std::string file = dir.path + "/file.ads", link = dir.path + "/link.ads", pipe = dir.path + "/pipe.ads";
  write_file(file, "old\n");
  ASSERT_EQ(symlink("file.ads", link.c_str()), 0);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  struct Row {
    std::string path;
    int error;  // 0 for an open descriptor
  } rows[] = {
      {file, 0},
      {dir.path + "/missing.ads", ENOENT},
      {link, ENOENT},  // replaced by the unit file, never followed
      {pipe, EEXIST},  // not even opened
      {dir.path, EEXIST},
      {dir.path + "/" + std::string(300, 'n') + ".ads", ENAMETOOLONG},
      {dir.path + "/file.ads/below.ads", ENOTDIR},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    errno = 0;
    const int fd = unit_file_open_existing(row.path.c_str());
    if (row.error == 0) {
      ASSERT_GE(fd, 0);
      close(fd);
    } else {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(errno, row.error);
    }
  }
  EXPECT_EQ(read_file(file), "old\n");
}

// The file beside a path is made in its directory, as that path would be:
// its permissions those that the umask leaves of 0666.
TEST(UnitFileTest, CreateBesideMakesANewFileInTheSameDirectory) {
  const ScratchDir dir;
  ASSERT_EQ(mkdir((dir.path + "/out").c_str(), 0777), 0);
  const mode_t mask = umask(027);
  char* first = nullptr;
  char* second = nullptr;
  const int a = unit_file_create_beside((dir.path + "/out/p.ads").c_str(), first);
  const int b = unit_file_create_beside((dir.path + "/out/p.ads").c_str(), second);
  umask(mask);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  const std::string prefix = dir.path + "/out/mirelchop-";
  EXPECT_EQ(std::string(first).rfind(prefix, 0), 0u) << first;
  EXPECT_EQ(std::string(first).size(), prefix.size() + 6);
  EXPECT_STRNE(first, second);
  struct stat status;
  ASSERT_EQ(fstat(a, &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(status.st_size, 0);
  close(a);
  close(b);
  ac_free(first);
  ac_free(second);

  char* none = nullptr;
  errno = 0;
  EXPECT_EQ(unit_file_create_beside((dir.path + "/missing/p.ads").c_str(), none), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(none, nullptr);
}

// A new file, made beside the path or without a name, takes the path
// whole; where something stands there, only when allowed to replace it.
// A file without a name shows nowhere before.
TEST(UnitFileTest, NewFileTakesItsPathOnlyWhenAllowed) {
  const ScratchDir dir;
  const std::string path = dir.path + "/p.ads";
  struct Row {
    const char* what;
    const char* standing;  // what p.ads holds first, null for nothing
    bool exclusive;
    int result;
    std::string after;  // what p.ads holds afterwards
  } rows[] = {
      {"free path, exclusive", nullptr, true, 0, "new\n"},
      {"taken path, exclusive", "old\n", true, -1, "old\n"},
      {"taken path, replaced", "old\n", false, 0, "new\n"},
  };
  for (const bool unnamed : {false, true}) {
    if (unnamed && !unit_file_can_name_unnamed()) continue;
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.what) + (unnamed ? ", made without a name" : ", made beside"));
      unlink(path.c_str());
      if (row.standing != nullptr) write_file(path, row.standing);
      const std::vector<std::string> before =
          row.standing != nullptr ? std::vector<std::string>{"p.ads"} : std::vector<std::string>{};
      char* name = nullptr;
      const int fd = unnamed ? unit_file_create_unnamed(path.c_str()) : unit_file_create_beside(path.c_str(), name);
      if (fd < 0 && unnamed && (errno == EOPNOTSUPP || errno == EISDIR)) GTEST_SKIP() << "no file without a name here";
      ASSERT_GE(fd, 0);
      ASSERT_EQ(write(fd, "new\n", 4), 4);
      if (unnamed) EXPECT_EQ(list_dir(dir.path), before);
      errno = 0;
      const int result = unnamed ? unit_file_name_unnamed(fd, path.c_str(), row.exclusive)
                                 : unit_file_put_in_place(name, path.c_str(), row.exclusive);
      EXPECT_EQ(result, row.result);
      if (row.result != 0) EXPECT_EQ(errno, EEXIST);
      close(fd);
      EXPECT_EQ(read_file(path), row.after);
      // A file beside that could not take the path stays, for the caller to remove.
      if (name != nullptr) {
        EXPECT_EQ(access(name, F_OK) == 0, row.result != 0);
        unlink(name);
        ac_free(name);
      }
      EXPECT_EQ(list_dir(dir.path), std::vector<std::string>{"p.ads"});
    }
  }
}

}  // namespace
