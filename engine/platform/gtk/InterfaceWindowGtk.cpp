// The launcher window's module: interface-description windows on GTK 3 (GtkBuilder files, controls
// named by their number, buttons that send commands through the window's "launcher.command"
// action), handed to the program as one table of functions. A window destroyed by another program
// ends the event loop and is marked lost.
#include "platform/system/InterfaceModule.h"
#include "platform/system/Translation.h"

#include <cstring>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <type_traits>

struct InterfaceWindow {
    GtkBuilder* builder = nullptr;
    GtkWidget* window = nullptr;
    GSimpleActionGroup* actions = nullptr;
    gulong deleteSignal = 0;
    gulong destroySignal = 0;
    guint frontWatch = 0;
    WindowClosedHandler closed = nullptr;
    CommandHandler command = nullptr;
    FrontRequestHandler frontRequest = nullptr;
    bool lost = false;
};

namespace {
// The action group and action the buttons name in the description: "launcher.command".
constexpr const char* kActionGroup = "launcher";
constexpr const char* kCommandAction = "command";
// The X class of the program's windows.
constexpr const char* kWindowClass = "pikoro";

// The four-character code of a command's text; false for a text of any other length.
bool ReadCommand(const char* text, uint32_t* command) {
    if (std::strlen(text) != 4) {
        return false;
    }
    const char code[5] = {text[0], text[1], text[2], text[3], '\0'};
    *command = CommandCode(code);
    return true;
}

void OnCommand(GSimpleAction*, GVariant* parameter, gpointer data) {
    auto* window = static_cast<InterfaceWindow*>(data);
    if (window->command == nullptr) {
        return;
    }
    uint32_t command = 0;
    const bool readable =
        ReadCommand(parameter ? g_variant_get_string(parameter, nullptr) : "", &command);
    window->command(command, readable);
}

// Hides the window and tells the program. Returning TRUE stops GTK's default handling, which would
// destroy the widget while the record still points to it.
gboolean OnDelete(GtkWidget* widget, GdkEvent*, gpointer data) {
    auto* window = static_cast<InterfaceWindow*>(data);
    gtk_widget_hide(widget);
    if (window->closed) {
        window->closed();
    }
    return TRUE; // the window is destroyed by DisposeInterfaceWindow, not here
}

void QuitEventLoop() {
    // Quitting is valid only inside a running loop; with nested loops it ends the innermost one.
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

// Stops watching for requests to come to the front.
void StopFrontWatch(InterfaceWindow* window) {
    if (window->frontWatch != 0) {
        g_source_remove(window->frontWatch);
        window->frontWatch = 0;
    }
    window->frontRequest = nullptr;
}

// Only another program destroys the window while this signal is connected: its handlers went with
// it, and nothing is left to end the loop.
void OnDestroyed(GtkWidget*, gpointer data) {
    auto* window = static_cast<InterfaceWindow*>(data);
    window->lost = true;
    window->deleteSignal = 0;
    window->destroySignal = 0;
    StopFrontWatch(window);
    QuitEventLoop();
}

// The handler empties the descriptor, so it is asked even when the window is already hidden,
// closed by the user a moment ago.
gboolean OnFrontRequest(gint, GIOCondition, gpointer data) {
    auto* window = static_cast<InterfaceWindow*>(data);
    if (window->frontRequest && window->frontRequest() && gtk_widget_get_visible(window->window)) {
        gtk_window_present(GTK_WINDOW(window->window)); // raised, and the focus asked for
    }
    return G_SOURCE_CONTINUE;
}

// Lets GTK carry out what is pending (a window vanishing, a flush) without blocking.
void Drain() {
    while (gtk_events_pending()) {
        gtk_main_iteration_do(FALSE);
    }
    // Requests may wait in GDK's output buffer when no loop runs afterwards; the flush sends them
    // to the display.
    if (GdkDisplay* display = gdk_display_get_default()) {
        gdk_display_flush(display);
    }
}
// Applies the style sheet named like the description file with ".css" (when there is one).
void UseStyleSheetBeside(const std::string& descriptionPath) {
    // "launcher.ui" gives "launcher.css"; a path without a dot is kept whole, because substr
    // accepts npos as its count.
    const size_t dot = descriptionPath.find_last_of('.');
    const std::string sheet = descriptionPath.substr(0, dot) + ".css";
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr || !g_file_test(sheet.c_str(), G_FILE_TEST_IS_REGULAR)) {
        return;
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_path(provider, sheet.c_str(), nullptr)) {
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    // The screen holds its own reference to an added provider, so this drops just the local one; a
    // sheet that failed to load is freed here.
    g_object_unref(provider);
}

// Each function below does what its namesake in InterfaceWindow.h does.
InterfaceWindow* CreateWindow(const char* descriptionPath, const char* name, std::string* whyNot) {
    // The program chooses its own locale (numbers stay in the C locale).
    gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr)) {
        *whyNot = Translate("no display was found");
        return nullptr;
    }
    // The class of the game window too (SDL's, after the executable), so that a task bar groups
    // both windows under the menu entry, whose StartupWMClass names it. GTK sets its own as it
    // starts, so this comes after.
    gdk_set_program_class(kWindowClass);
    UseStyleSheetBeside(descriptionPath);
    GtkBuilder* builder = gtk_builder_new();
    gtk_builder_set_translation_domain(builder, kTextDomain);
    GError* error = nullptr;
    if (!gtk_builder_add_from_file(builder, descriptionPath, &error)) {
        *whyNot = error ? error->message : Translate("it cannot be read");
        g_clear_error(&error);
        g_object_unref(builder);
        return nullptr;
    }
    GObject* object = gtk_builder_get_object(builder, name);
    if (object == nullptr || !GTK_IS_WINDOW(object)) {
        *whyNot = std::string(Translate("it holds no window named")) + " \"" + name + "\"";
        g_object_unref(builder);
        return nullptr;
    }
    auto* window = new InterfaceWindow;
    window->builder = builder;
    window->window = GTK_WIDGET(object);
    window->actions = g_simple_action_group_new();
    GSimpleAction* action = g_simple_action_new(kCommandAction, G_VARIANT_TYPE_STRING);
    g_signal_connect(action, "activate", G_CALLBACK(OnCommand), window);
    g_action_map_add_action(G_ACTION_MAP(window->actions), G_ACTION(action));
    g_object_unref(action);
    gtk_widget_insert_action_group(window->window, kActionGroup, G_ACTION_GROUP(window->actions));
    window->destroySignal =
        g_signal_connect(window->window, "destroy", G_CALLBACK(OnDestroyed), window);
    return window;
}

InterfaceControl* Find(InterfaceWindow* window, int controlId) {
    if (window == nullptr || window->lost) {
        return nullptr;
    }
    GObject* object = gtk_builder_get_object(window->builder, std::to_string(controlId).c_str());
    if (object == nullptr || !GTK_IS_WIDGET(object)) {
        return nullptr;
    }
    return reinterpret_cast<InterfaceControl*>(object);
}

int32_t GetValue(InterfaceControl* control) {
    GObject* object = reinterpret_cast<GObject*>(control);
    if (object == nullptr) {
        return 0;
    }
    if (GTK_IS_COMBO_BOX(object)) {
        // GTK counts items from 0 and gives -1 for no choice, so the first item reads as 1 and no
        // choice as 0.
        return gtk_combo_box_get_active(GTK_COMBO_BOX(object)) + 1;
    }
    if (GTK_IS_TOGGLE_BUTTON(object)) {
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(object)) ? 1 : 0;
    }
    return 0;
}

void SetValue(InterfaceControl* control, int32_t value) {
    GObject* object = reinterpret_cast<GObject*>(control);
    if (object == nullptr) {
        return;
    }
    if (GTK_IS_COMBO_BOX(object)) {
        GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(object));
        const int items = model ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
        if (items > 0) {
            // Numbers outside the list go to the nearest item: with 3 items, 0 selects index 0 and
            // 7 selects index 2.
            const int32_t item = value < 1 ? 1 : value > items ? items : value;
            gtk_combo_box_set_active(GTK_COMBO_BOX(object), item - 1);
        }
    } else if (GTK_IS_TOGGLE_BUTTON(object)) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(object), value != 0);
    }
}

bool SendsCommand(InterfaceWindow* window, uint32_t command) {
    if (window == nullptr || window->lost) {
        return false;
    }
    const std::string action = std::string(kActionGroup) + "." + kCommandAction;
    GSList* objects = gtk_builder_get_objects(window->builder);
    bool sends = false;
    for (GSList* item = objects; item != nullptr && !sends; item = item->next) {
        if (!GTK_IS_ACTIONABLE(item->data) ||
            !gtk_widget_is_ancestor(GTK_WIDGET(item->data), window->window)) {
            continue;
        }
        const char* name = gtk_actionable_get_action_name(GTK_ACTIONABLE(item->data));
        GVariant* target = gtk_actionable_get_action_target_value(GTK_ACTIONABLE(item->data));
        uint32_t sent = 0;
        sends = name != nullptr && action == name && target != nullptr &&
                g_variant_is_of_type(target, G_VARIANT_TYPE_STRING) &&
                ReadCommand(g_variant_get_string(target, nullptr), &sent) && sent == command;
    }
    g_slist_free(objects);
    return sends;
}

void InstallHandlers(InterfaceWindow* window, WindowClosedHandler closed, CommandHandler command) {
    if (window == nullptr) {
        return;
    }
    window->closed = closed;
    window->command = command;
    // Call RemoveHandlers before installing again: a second connection would overwrite this id,
    // and the first could no longer be disconnected.
    window->deleteSignal =
        g_signal_connect(window->window, "delete-event", G_CALLBACK(OnDelete), window);
}

void RemoveHandlers(InterfaceWindow* window) {
    if (window == nullptr) {
        return;
    }
    if (window->deleteSignal != 0) {
        g_signal_handler_disconnect(window->window, window->deleteSignal);
        window->deleteSignal = 0;
    }
    window->closed = nullptr;
    window->command = nullptr;
    StopFrontWatch(window);
}

void WatchFrontRequests(InterfaceWindow* window, int descriptor, FrontRequestHandler handler) {
    if (window == nullptr || window->lost || descriptor < 0) {
        return;
    }
    StopFrontWatch(window);
    window->frontRequest = handler;
    window->frontWatch = g_unix_fd_add(descriptor, G_IO_IN, OnFrontRequest, window);
}

void Show(InterfaceWindow* window) {
    if (window == nullptr) {
        return;
    }
    // The keyboard starts on the default button, so that Enter does what it shows.
    if (GtkWidget* preferred = gtk_window_get_default_widget(GTK_WINDOW(window->window))) {
        gtk_widget_grab_focus(preferred);
    }
    // Presenting also shows a hidden window, so this brings back one that OnDelete hid.
    gtk_window_present(GTK_WINDOW(window->window));
}

// The window's one child is the box that holds everything else; the line goes at its end.
void ShowNote(InterfaceWindow* window, const char* text) {
    if (window == nullptr || window->lost) {
        return;
    }
    GtkWidget* content = gtk_bin_get_child(GTK_BIN(window->window));
    if (content == nullptr || !GTK_IS_BOX(content)) {
        return;
    }
    GtkWidget* note = gtk_label_new(text);
    gtk_widget_set_name(note, "note");
    gtk_label_set_line_wrap(GTK_LABEL(note), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(note), 40);
    gtk_label_set_justify(GTK_LABEL(note), GTK_JUSTIFY_CENTER);
    gtk_box_pack_start(GTK_BOX(content), note, FALSE, FALSE, 0);
    gtk_widget_show(note);
}

void RunEventLoop() { gtk_main(); }

bool Lost(InterfaceWindow* window) { return window != nullptr && window->lost; }

void Dispose(InterfaceWindow* window) {
    if (window == nullptr) {
        return;
    }
    RemoveHandlers(window);
    if (!window->lost) {
        g_signal_handler_disconnect(window->window, window->destroySignal);
        gtk_widget_destroy(window->window);
    }
    g_object_unref(window->actions);
    g_object_unref(window->builder);
    delete window;
    Drain();
}

void SendCommand(InterfaceWindow* window, const char* command) {
    if (window != nullptr) {
        // Takes the same path as a button press, including the four-byte check; the new variant is
        // floating and the activation consumes it.
        g_action_group_activate_action(G_ACTION_GROUP(window->actions), kCommandAction,
                                       g_variant_new_string(command));
    }
}

constexpr InterfaceModuleTable kTable = {
    kInterfaceModuleVersion,
    CreateWindow,
    Find,
    GetValue,
    SetValue,
    SendsCommand,
    InstallHandlers,
    RemoveHandlers,
    WatchFrontRequests,
    Show,
    ShowNote,
    RunEventLoop,
    QuitEventLoop,
    Lost,
    Dispose,
    SendCommand,
};
} // namespace

// The module's one entry point: the table of its functions.
extern "C" __attribute__((visibility("default"))) const InterfaceModuleTable*
PikoroInterfaceModule() {
    return &kTable;
}
static_assert(std::is_same_v<decltype(&PikoroInterfaceModule), InterfaceModuleEntry>);
