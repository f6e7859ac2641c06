# Saving files whole or not at all; the full-disk cases mount small filesystems (root only).
vorlane_add_test(NAME tst_savefile SOURCES tst_savefile.cpp tst_smallfs.h LIBS vorlane_files)
