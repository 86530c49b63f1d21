/*
 * The libcanberra context is made on the first Play and kept for later ones, so Stop and the
 * destructor do nothing until a Play has succeeded in making it.
 */
#include "platform/AlarmSound.h"

#include <canberra.h>

namespace {

constexpr uint32_t AlarmId = 1; // the one sound this context plays

} // namespace

TAlarmSound::~TAlarmSound()
{
    if (context_)
        ca_context_destroy(context_);
}

bool TAlarmSound::Play(const QString &theme, const QString &description)
{
    if (!context_) {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            // Null again, so the next Play retries and Stop and the destructor skip it.
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tallimar",
                                CA_PROP_APPLICATION_ID, "org.example.tallimar",
                                CA_PROP_APPLICATION_ICON_NAME, "tallimar", nullptr);
    }
    ca_proplist *props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return false;
    ca_proplist_sets(props, CA_PROP_EVENT_ID, "alarm-clock-elapsed");
    // The list copies the text, so the temporary UTF-8 buffer may die with this statement.
    ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, description.toUtf8().constData());
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "alarm");
    if (!theme.isEmpty())
        ca_proplist_sets(props, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.toUtf8().constData());
    // Returns without waiting: success means the request was accepted, not that the sound has
    // finished.
    const int played = ca_context_play_full(context_, AlarmId, props, nullptr, nullptr);
    ca_proplist_destroy(props);
    return played == CA_SUCCESS;
}

void TAlarmSound::Stop()
{
    if (context_)
        ca_context_cancel(context_, AlarmId);
}
