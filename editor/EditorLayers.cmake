# The editor's areas by level, lowest first. An area uses only the areas of
# the levels below its own (areas of one level do not use each other):
# editor/CMakeLists.txt links them so, and the test editor_layers reads the
# #include lines against this list.
set(QN_EDITOR_LEVELS
    core
    project
    scene
    "addrtools library"
    objects
    "comm build datacollect macro"
    main)
