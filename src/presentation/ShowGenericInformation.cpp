/*
 * Reads the processor count and physical memory from the system and writes them to a label each
 * time the component is enabled. TextFor only formats the numbers it is given.
 */
#include "presentation/ShowGenericInformation.h"

#include <unistd.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

namespace {

long long SystemMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 when it has no answer; the label then reads 0 megabytes instead of a
    // negative or meaningless product.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before the multiplication, which could overflow a 32-bit long: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<long long>(pages) * pageSize / (1024 * 1024);
}

}  // namespace

void ShowGenericInformation::Reflect(Engine::TypeInfo<ShowGenericInformation>& type) {
    type.Field("info", &ShowGenericInformation::info).Required();
}

std::string ShowGenericInformation::TextFor(int processors, long long graphicsMegabytes,
                                            long long systemMegabytes) {
    return "CPUs: " + std::to_string(processors) +
           " \n gfx mem: " + std::to_string(graphicsMegabytes) +
           " \n sys mem: " + std::to_string(systemMegabytes);
}

void ShowGenericInformation::OnEnable() {
    if (!info) {
        return;
    }
    // The back ends do not report video memory; 0 says so rather than a guess.
    info->SetText(
        TextFor(static_cast<int>(std::thread::hardware_concurrency()), 0, SystemMegabytes()));
}

}  // namespace TarnwickGame
