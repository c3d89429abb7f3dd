# The editor's areas by level, lowest first. An area uses only the areas of
# the levels below its own (areas of one level do not use each other): the
# build sits above the communication file, the data collection and the
# macros, whose files it writes; the transfer to a panel sits above the
# build, whose output it packs;
# editor/CMakeLists.txt links them so, and the test editor_layers reads the
# #include lines against this list.
set(QN_EDITOR_LEVELS
    core
    project
    scene
    "addrtools library"
    objects
    "comm datacollect macro settings"
    build
    transfer
    main)
