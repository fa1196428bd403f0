#include "platform/ModalRunner.h"

namespace {
ModalRunner::Hook& hook() {
    static ModalRunner::Hook value;
    return value;
}
} // namespace

namespace ModalRunner {

int exec(QDialog& dialog) {
    if (hook()) {
        // A hooked dialog is still opened modally, so that its show handlers and focus run as for
        // the user; the hook then decides how it ends.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        const int result = hook()(dialog);
        dialog.hide();
        return result;
    }
    return dialog.exec();
}

void setHook(Hook h) {
    hook() = std::move(h);
}

} // namespace ModalRunner
