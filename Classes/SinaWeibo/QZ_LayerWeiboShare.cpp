#include "SinaWeibo/QZ_LayerWeiboShare.h"

void QZ_LayerWeiboShare::setString(const char* text, const char*) {
    if (text) m_text = text;
}
