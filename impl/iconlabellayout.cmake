# The layout makes its own label (a Qt Quick Text), glides it with animators and reads the
# button it shows: Qt's private Quick and Templates interfaces, from the Qt it was built with.
find_package(Qt6 REQUIRED COMPONENTS QuickTemplates2)
target_link_libraries(CoravelImpl PRIVATE Qt6::QuickPrivate Qt6::QuickTemplates2Private)
