#ifndef MIRELCHOP_CHOP_UNIT_FILE_H
#define MIRELCHOP_CHOP_UNIT_FILE_H

#include <sys/stat.h>

// The path of a unit file: `file_name` alone when `directory` is null or
// empty, else the directory, a '/' unless it already ends with one, and the
// file name. The bytes are used as given, with no conversion, so a directory
// named in any encoding is the one written to. A new string from ac_alloc.
char* unit_file_path(const char* directory, const char* file_name);

// Opens the file standing at a unit file's path for writing, for the caller
// to judge by the descriptor (its other names included) before anything
// changes, and returns the descriptor, or -1 with errno set: ENOENT when
// nothing stands there, or only a symbolic link, which the new unit file
// replaces (its target untouched); EEXIST when something else than a
// regular file stands there (a pipe, socket, device or directory), not
// even opened, as opening some devices acts on them; any other error of
// the look or the open (a name too long, a file not writable). It never
// follows a link, never waits for a reader and never empties the file.
int unit_file_open_existing(const char* path);

// Creates a new empty file in the directory of `path`, named "mirelchop-"
// and six random letters and digits, with the permissions that creating
// `path` itself would give (0666 less the umask, or what the directory's
// default access control list says), to take the place of `path` once
// complete. Returns its descriptor, with its path (from ac_alloc) in
// `name`, or -1 with errno set and `name` null.
int unit_file_create_beside(const char* path, char*& name);

// Whether this system can give a name to a file made without one (see
// unit_file_create_unnamed): it needs /proc.
bool unit_file_can_name_unnamed();

// Creates a new file without a name in the directory of `path`, with the
// permissions that creating `path` itself would give, to be given that
// name once complete (unit_file_name_unnamed): a file that the process
// ends before naming vanishes with it, whatever ends it. Returns its
// descriptor, or -1 with errno set, among others where the file system
// makes no file without a name.
int unit_file_create_unnamed(const char* path);

// Gives the complete file open as `fd`, made without a name, the name
// `path`, so that `path` holds either what it held or the whole new file.
// With `exclusive`, only where nothing stands at `path` (EEXIST
// otherwise); else what stands there is replaced. 0, or -1 with errno.
int unit_file_name_unnamed(int fd, const char* path, bool exclusive);

// Gives the new file open as `fd` the owner and group, permissions and
// extended attributes (access control lists among them) of the file open as
// `former_fd`, which `former` describes, as an editor saving that file
// would. False when any of them could not be given; the others are given
// all the same.
bool unit_file_take_attributes(int fd, int former_fd, const struct stat& former);

// Whether a new file made by this process can take the owner and group of
// the file that `status` describes.
bool unit_file_owner_can_be_kept(const struct stat& status);

// Puts the complete file at `name` in the place of `path` in one step, so
// that `path` holds either what it held or the whole new file. With
// `exclusive`, only where nothing stands at `path`: EEXIST otherwise, even
// when something appeared there at that very instant. 0, or -1 with errno.
int unit_file_put_in_place(const char* name, const char* path, bool exclusive);

// Removes the unit file at `path` that this run created, `opened` being its
// status when opened, unless the path now names another file: what another
// run put there is not this run's to remove.
void unit_file_remove_own(const char* path, const struct stat& opened);

#endif
