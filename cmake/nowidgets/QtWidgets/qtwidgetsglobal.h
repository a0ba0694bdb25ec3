// Seen first on the include path of platform, core and domain libraries:
// every Qt Widgets header includes this one.
#error "platform, core and domain libraries do not use Qt Widgets: move this code to a ui library"
