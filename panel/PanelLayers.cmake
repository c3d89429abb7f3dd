# The panel's areas by level, lowest first. An area uses only the areas of
# the levels below its own (areas of one level do not use each other): the
# communication, the data services (curve and bar buffers, alarms, history
# data, operation log) and the receiver's transfer stand on the core; the
# keyboards log what the operator writes; the screens (pages, windows and
# the object factory) open keyboards; the object families register with the
# screens' factory; the host program drives them all.
# panel/CMakeLists.txt links them so, and the test panel_layers reads the
# #include lines against this list.
set(QN_PANEL_LEVELS
    core
    "comm data transfer"
    keyboards
    screens
    objects
    app)
