# Accessible names write the attached Accessible object of Qt Quick and read the button template.
find_package(Qt6 REQUIRED COMPONENTS QuickTemplates2)
target_link_libraries(CoravelImpl PRIVATE Qt6::QuickPrivate Qt6::QuickTemplates2Private)
